#pragma once
// One recorded score: when, which chapter, part and mode, in which key, how well and over how many chords.

#include <array>

class IClock;

class CGrade {
public:
    // A new grade is dated today, with no time of day, and holds zeros otherwise.
    explicit CGrade(IClock& clock);

    void Clear();
    // index 0 chapter, 1 part, 2 mode; any other index throws std::out_of_range and changes nothing.
    void Exercise(int index, int theVal);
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
    std::array<int, 3> exercise_{};
    int key_ = 0;
    int score_ = 0;
    int totChords_ = 0;
    bool saved_ = false;
};
