#include "harmony/Curriculum.h"

#include <array>

namespace {

constexpr int kAnyPart = -1;
constexpr int kMaxSlots = 12;

struct PartList {
    int chapter; // 0-15
    int part;    // 0-3, or kAnyPart
    int count;
    std::array<CurriculumEntry, kMaxSlots> entries;
};

// Function numbers, named by their major symbols.
enum Func { I = 0, II = 1, III = 2, IV = 3, V = 4, VI = 5, VII = 6 };

// One helper per figure, so that a row reads like the chord names the student sees ("V6/5" is F65(V)).
constexpr CurriculumEntry R(int f) {
    return {f, -1, 0};
}
constexpr CurriculumEntry F6(int f) {
    return {f, -1, 1};
}
constexpr CurriculumEntry F64(int f) {
    return {f, -1, 2};
}
constexpr CurriculumEntry F7(int f) {
    return {f, 0, 0};
}
constexpr CurriculumEntry F65(int f) {
    return {f, 0, 1};
}
constexpr CurriculumEntry F43(int f) {
    return {f, 0, 2};
}
constexpr CurriculumEntry F42(int f) {
    return {f, 0, 3};
}
constexpr CurriculumEntry N{7, -1, 0};
constexpr CurriculumEntry N6{7, -1, 1};
constexpr CurriculumEntry It6{8, -1, 0};
constexpr CurriculumEntry Gr6{9, 0, 0};
constexpr CurriculumEntry Fr6{10, 0, 0};

// clang-format off
constexpr PartList kCurriculum[] = {
    // One
    {0, 0, 2, {R(I), R(V)}},
    {0, 1, 3, {R(I), R(V), F7(V)}},
    // Two
    {1, 0, 4, {R(I), R(V), F7(V), F6(I)}},
    {1, 1, 5, {R(I), R(V), F7(V), F6(I), F6(V)}},
    {1, 2, 6, {R(I), R(V), F7(V), F6(I), F6(V), F6(VII)}},
    // Three
    {2, 0, 5, {R(I), R(V), F7(V), F6(V), F65(V)}},
    {2, 1, 6, {R(I), R(V), F7(V), F6(V), F65(V), F43(V)}},
    {2, 2, 7, {R(I), R(V), F7(V), F6(V), F65(V), F43(V), F42(V)}},
    // Four
    {3, 0, 5, {R(I), R(V), F7(V), F42(V), R(IV)}},
    {3, 1, 7, {R(I), R(V), F7(V), F42(V), R(IV), R(II), F6(VII)}},
    {3, 2, 8, {R(I), R(V), F7(V), F42(V), R(IV), R(II), F6(II), F6(VII)}},
    // Five
    {4, 0, 7, {R(I), R(V), F7(V), R(IV), R(II), F6(II), R(VI)}},
    {4, 1, 8, {R(I), R(V), F7(V), R(IV), R(II), F6(II), R(VI), F6(IV)}},
    // Six
    {5, 0, 7, {R(I), R(V), F7(V), R(II), F7(II), F6(II), R(IV)}},
    {5, 1, 8, {R(I), R(V), F7(V), R(II), F7(II), F6(II), F65(II), R(IV)}},
    {5, 2, 11, {R(I), R(V), F7(V), R(II), F7(II), F6(II), F65(II), R(IV), F43(II), R(VI), F6(IV)}},
    {5, 3, 12, {R(I), R(V), F7(V), R(II), F7(II), F6(II), F65(II), R(IV), F43(II), R(VI), F6(IV), F42(II)}},
    // Seven
    {6, 0, 9, {R(I), R(V), F7(V), R(IV), R(II), F6(II), F7(IV), F6(IV), F42(V)}},
    {6, 1, 10, {R(I), R(V), F7(V), R(IV), R(II), F6(II), F7(IV), F6(IV), F65(IV), R(VI)}},
    {6, 2, 11, {R(I), R(V), F7(V), R(IV), R(II), F6(II), F7(IV), F6(IV), F65(IV), R(VI), F43(IV)}},
    {6, 3, 12, {R(I), R(V), F6(I), R(IV), R(II), F6(II), F7(IV), F6(IV), F65(IV), R(VI), F43(IV), F42(IV)}},
    // Eight
    {7, 0, 6, {R(I), R(V), F7(V), F6(V), F65(V), F7(VII)}},
    {7, 1, 9, {R(I), R(V), F7(V), F6(V), F65(V), F43(V), F6(VII), F7(VII), F65(VII)}},
    {7, 2, 10, {R(I), R(V), R(IV), F6(II), F65(II), F7(IV), F7(VII), F65(VII), F43(VII), F6(VII)}},
    {7, 3, 12, {R(I), R(V), R(IV), F6(IV), R(VI), F6(II), F65(II), F7(VII), F65(VII), F43(VII), F42(VII), F6(VII)}},
    // Nine: one list for every part
    {8, kAnyPart, 7, {R(I), R(V), F6(V), F6(I), R(III), F42(IV), R(IV)}},
    // Ten
    {9, 0, 5, {R(I), R(V), F6(I), F64(I), F7(V)}},
    {9, 1, 10, {R(I), R(V), F6(V), F64(I), F7(V), F6(IV), R(VI), F64(II), F65(IV), F43(II)}},
    {9, 2, 12, {R(I), R(V), F7(II), F64(I), F6(IV), R(VI), F64(II), F65(IV), F43(II), F43(V), F65(VII), F64(V)}},
    // Eleven
    {10, 0, 7, {R(I), R(V), R(III), F6(V), F65(V), F7(VII), F64(III)}},
    {10, 1, 8, {R(I), R(V), R(IV), F6(IV), F64(IV), F43(IV), F42(II), F64(III)}},
    {10, 2, 10, {R(I), R(V), R(VI), F6(IV), F64(VI), F6(I), R(III), F42(IV), F64(III), F64(IV)}},
    // Twelve
    {11, 0, 7, {R(I), R(V), F6(I), R(III), F7(I), F6(VI), F64(IV)}},
    {11, 1, 8, {R(I), R(V), F6(I), R(III), F7(I), F65(I), F42(IV), F64(VI)}},
    {11, 2, 9, {R(I), R(V), F6(I), R(III), F7(I), F65(I), F43(I), F6(III), F64(I)}},
    {11, 3, 10, {R(I), R(V), F6(I), R(III), F7(I), F65(I), F43(I), F42(I), F64(III), F64(VI)}},
    // Thirteen
    {12, 0, 7, {R(I), R(V), F6(I), R(III), F7(III), F42(IV), F64(VI)}},
    {12, 1, 9, {R(I), R(V), F6(I), R(III), F7(III), F65(III), F64(I), F6(III), F7(V)}},
    {12, 2, 11, {R(I), R(V), F6(I), R(III), F7(III), F65(III), F43(III), F64(III), F6(V), F65(V), F7(VII)}},
    {12, 3, 12, {R(I), R(V), F6(I), R(III), F7(III), F65(III), F43(III), F42(III), R(II), F64(V), F43(V), F6(VII)}},
    // Fourteen
    {13, 0, 7, {R(I), R(V), R(VI), F7(VI), F6(IV), F65(IV), F43(II)}},
    {13, 1, 8, {R(I), R(V), R(VI), F7(VI), F65(VI), F6(VI), F43(IV), F42(II)}},
    {13, 2, 10, {R(I), R(V), R(VI), F7(VI), F65(VI), F43(VI), F64(VI), F42(IV), R(III), F6(I)}},
    {13, 3, 12, {R(I), R(V), R(VI), F7(VI), F65(VI), F43(VI), F42(VI), F64(I), F6(III), F65(III), F7(V), F43(I)}},
    // Fifteen
    {14, 0, 7, {R(I), R(V), R(II), F7(II), N, F6(II), F65(II)}},
    {14, 1, 9, {R(I), R(V), R(II), F7(II), N, F6(II), F65(II), N6, R(IV)}},
    // Sixteen
    {15, 0, 8, {R(I), R(V), F7(V), R(VI), F6(IV), F65(IV), F43(II), It6}},
    {15, 1, 9, {R(I), R(V), F7(V), R(VI), F6(IV), F65(IV), F43(II), It6, Gr6}},
    {15, 2, 10, {R(I), R(V), F7(V), R(VI), F6(IV), F65(IV), F43(II), It6, Gr6, Fr6}},
};
// clang-format on

constexpr bool ListsAreWellFormed() {
    for (const PartList& list : kCurriculum) {
        if (list.count < 2 || list.count > kMaxSlots)
            return false;
        for (int i = 0; i < kMaxSlots; ++i) {
            const CurriculumEntry& e = list.entries[i];
            // Unused entries must stay zero so that a miscounted row shows up here.
            if (i >= list.count && (e.func != 0 || e.theType != 0 || e.position != 0))
                return false;
        }
    }
    return true;
}
static_assert(ListsAreWellFormed(), "a curriculum row's count does not match its entries");

} // namespace

std::span<const CurriculumEntry> CurriculumList(int chapter, int part) {
    for (const PartList& list : kCurriculum)
        if (list.chapter == chapter && (list.part == part || list.part == kAnyPart))
            return {list.entries.data(), static_cast<std::size_t>(list.count)};
    return {};
}

int CurriculumPartCount(int chapter) {
    int count = 0;
    for (const PartList& list : kCurriculum)
        if (list.chapter == chapter)
            ++count;
    return count;
}
