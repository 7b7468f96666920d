#include "progress/CGrade.h"

#include "core/Clock.h"
#include "progress/OleDate.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

// Every number of a grade is stored in a 16-bit field of the report file; a value that would not survive the
// trip is refused rather than written back as a different one.
std::int16_t Checked16(int value, const char* what) {
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw std::out_of_range(what);
    return static_cast<std::int16_t>(value);
}

} // namespace

CGrade::CGrade(IClock& clock) : clock_(&clock) {
    Clear();
}

void CGrade::Clear() {
    gradeDate_ = ToOleDate(clock_->Today());
    exercise_ = {0, 0, 0};
    key_ = 0;
    score_ = 0;
    totChords_ = 0;
    saved_ = false;
}

void CGrade::Exercise(int index, int value) {
    if (index < 0 || index > 2)
        throw std::out_of_range("CGrade::Exercise index");
    exercise_[static_cast<std::size_t>(index)] = Checked16(value, "CGrade::Exercise value");
}

int CGrade::Exercise(int index) const {
    if (index < 0 || index > 2)
        throw std::out_of_range("CGrade::Exercise index");
    return exercise_[static_cast<std::size_t>(index)];
}

void CGrade::Key(int aKey) {
    key_ = Checked16(aKey, "CGrade::Key");
}

void CGrade::Score(int aScore) {
    score_ = Checked16(aScore, "CGrade::Score");
}

void CGrade::TotChords(int aTot) {
    totChords_ = Checked16(aTot, "CGrade::TotChords");
}
