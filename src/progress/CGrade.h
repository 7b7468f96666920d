#pragma once
// One recorded score: when, which chapter, part and mode, in which key, how well and over how many chords.

#include <array>
#include <cstdint>

class IClock;

class CGrade {
public:
    // A new grade is dated today, with no time of day, and holds zeros otherwise.
    explicit CGrade(IClock& clock);

    void Clear();
    // index 0 chapter, 1 part, 2 mode; any other index throws std::out_of_range and changes nothing.
    void Exercise(int index, int value);
    // An OLE Automation date (days since 30 December 1899).
    double GradeDate() const { return gradeDate_; }
    void GradeDate(double aDate) { gradeDate_ = aDate; }
    int Exercise(int index) const;
    int Key() const { return key_; }
    void Key(int aKey);
    int Score() const { return score_; }
    void Score(int aScore);
    int TotChords() const { return totChords_; }
    void TotChords(int aTot);
    bool Saved() const { return saved_; }
    void Saved(bool isSaved) { saved_ = isSaved; }

private:
    IClock* clock_;
    double gradeDate_ = 0.0;
    // 16 bits each, as in the report file (the setters refuse anything wider): a report holds many grades.
    std::array<std::int16_t, 3> exercise_{};
    std::int16_t key_ = 0;
    std::int16_t score_ = 0;
    std::int16_t totChords_ = 0;
    bool saved_ = false;
};
