/*
 * Checks `SystemRandom` on three points. Every value of `Rnd` lies in [0, 1) and the values spread
 * about evenly over twelve bins. Each of 2000 back-to-back `Randomize` calls gives a run of six
 * draws not seen before. Two generators made one after the other give different first draws.
 */
#include "app/SystemRandom.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(SystemRandomTest, NumbersStayInTheHalfOpenUnitIntervalAndSpreadEvenly) {
    SystemRandom random;
    std::array<int, 12> counts{};
    for (int i = 0; i < 120000; ++i) {
        const double v = random.Rnd();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        // v*12 lies in [0, 12), so the index is 0 to 11. With 120000 draws each bin expects 10000,
        // and the tolerance is 1000 either way.
        ++counts[static_cast<size_t>(v * 12)];
    }
    for (int c : counts) {
        EXPECT_GT(c, 9000);
        EXPECT_LT(c, 11000);
    }
}

TEST(SystemRandomTest, ReseedsInQuickSuccessionNeverReplayTheSameDraws) {
    SystemRandom random;
    std::set<std::vector<int>> seen;
    for (int press = 0; press < 2000; ++press) {
        random.Randomize();
        std::vector<int> draws;
        for (int i = 0; i < 6; ++i)
            draws.push_back(static_cast<int>(random.Rnd() * 1000000));
        EXPECT_TRUE(seen.insert(draws).second) << "re-seed " << press << " replayed earlier draws";
    }
}

TEST(SystemRandomTest, TwoGeneratorsMadeTogetherDiffer) {
    SystemRandom a;
    SystemRandom b;
    EXPECT_NE(a.Rnd(), b.Rnd());
}

} // namespace
