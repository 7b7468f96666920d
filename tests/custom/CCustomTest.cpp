// The chord entry's name and the 6-byte record.

#include "custom/CCustom.h"
#include "core/Globals.h"
#include "custom/CustomRecord.h"

#include <gtest/gtest.h>

namespace {

class CCustomTest : public ::testing::Test {};

TEST_F(CCustomTest, NamesAreSymbolSpaceFigureAndAugmentedSixthsStandAlone) {
    struct Case {
        int mode, func, position;
        const char* name;
    } cases[] = {
        {0, 4, 3, "V 7"},   {0, 1, 4, "ii 6/5"},  {0, 0, 0, "I 5/3"}, {0, 7, 1, "N 6/3"},
        {1, 0, 2, "i 6/4"}, {1, 5, 0, "VI 5/3"},  {0, 9, 4, "Gr6"},   {1, 8, 0, "It6"},
        {0, 10, 99, "Fr6"}, {1, 6, 6, "vii 4/2"}, {0, 3, 7, "IV "},   {1, 2, -1, "III "},
    };
    // Each case names a fresh entry, so nothing carries over. The augmented sixths (functions 8 to
    // 10) are named alone whatever the figure index, even 99. Functions 3 and 2 with index 7 or -1
    // give the numeral and a bare space.
    for (const Case& c : cases) {
        CCustom entry;
        entry.Func(c.func);
        entry.Position(c.position);
        entry.CreateName(c.mode);
        EXPECT_EQ(entry.Name(), QString::fromLatin1(c.name)) << c.name;
    }
}

TEST_F(CCustomTest, RecordsAreThreeLittleEndianSixteenBitFields) {
    QByteArray bytes;
    EncodeCustomRecord({0, 4, 3}, bytes);
    EncodeCustomRecord({0, 0, 0}, bytes);
    EXPECT_EQ(bytes, QByteArray::fromHex("000004000300000000000000"));
    bytes.clear();
    EncodeCustomRecord({1, 1, 4}, bytes);
    EXPECT_EQ(bytes, QByteArray::fromHex("010001000400"));

    // Decoding reads each field as a signed little-endian 16-bit value: ff ff is -1, 00 01 is
    // 0x0100 = 256, and fe 7f is 0x7ffe = 32766. Encoding that result gives back the same six
    // bytes.
    const QByteArray odd = QByteArray::fromHex("ffff0001fe7f");
    const CustomRecord r = DecodeCustomRecord(odd.constData());
    EXPECT_EQ(r.mode, -1);
    EXPECT_EQ(r.func, 256);
    EXPECT_EQ(r.position, 32766);
    QByteArray again;
    EncodeCustomRecord(r, again);
    EXPECT_EQ(again, odd);
}

} // namespace
