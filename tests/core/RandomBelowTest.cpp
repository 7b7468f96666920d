// Whole numbers from the random port: one draw scaled to 0 .. n - 1, the highest draw giving n - 1.

#include "support/FakeRandom.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(RandomBelowTest, ScalesOneDrawAndStaysBelowTheBound) {
    const double justUnderOne = std::nextafter(1.0, 0.0);
    struct Case {
        double draw;
        int n;
        int expected;
    };
    const Case cases[] = {
        {0.0, 12, 0},           {0.5, 12, 6},         {0.999, 12, 11},       {1.0 / 3.0, 3, 1},
        {justUnderOne, 12, 11}, {justUnderOne, 3, 2}, {justUnderOne, 10, 9}, {0.7, 1, 0},
    };
    for (const Case& c : cases) {
        FakeRandom random({c.draw});
        EXPECT_EQ(random.below(c.n), c.expected) << "draw " << c.draw << " below " << c.n;
        EXPECT_EQ(random.next, 1u) << "one draw per number";
    }
}

} // namespace
