/*
 * Checks conversion between a packed 32-bit BGR value and QColor in both directions, with red in
 * the low byte, green in the middle byte and blue in the third. Each table row goes through both
 * conversions, and a separate test shows the top byte has no effect.
 */
#include "widgets/BgrColor.h"

#include <gtest/gtest.h>

namespace {

struct BgrCase {
    const char* name;
    std::uint32_t bgr;
    QColor color;
};

class BgrColorTest : public testing::TestWithParam<BgrCase> {};

TEST_P(BgrColorTest, RedIsTheLowByteBlueTheHigh) {
    EXPECT_EQ(ColorFromBgr(GetParam().bgr), GetParam().color);
    EXPECT_EQ(BgrFromColor(GetParam().color), GetParam().bgr);
}

INSTANTIATE_TEST_SUITE_P(Rows, BgrColorTest,
                         testing::Values(BgrCase{"Red", 0x0000FF, QColor(255, 0, 0)},
                                         BgrCase{"Green", 0x00FF00, QColor(0, 255, 0)},
                                         BgrCase{"DisplayBlue", 0xC00000, QColor(0, 0, 192)},
                                         BgrCase{"PaleCyan", 0xFFFFC0, QColor(192, 255, 255)},
                                         BgrCase{"Mixed", 0x123456, QColor(0x56, 0x34, 0x12)}),
                         [](const testing::TestParamInfo<BgrCase>& info) {
                             // The row's name becomes the test's name suffix, so each name must be
                             // unique and use only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// 0xFF0000FF has a set top byte; it must still read as pure red.
TEST(BgrColorTest, TheUnusedHighByteIsIgnored) {
    EXPECT_EQ(ColorFromBgr(0xFF0000FF), QColor(255, 0, 0));
}

} // namespace
