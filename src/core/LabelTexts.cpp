/*
 * Works out the main window's label texts from the exercise selection and the current figures,
 * translating each through the local LabelTexts class so that all of them share one context.
 * Chapter and chord texts come from the curriculum lookups in Globals; the rest fill a number or
 * an answer into a fixed phrase.
 */
#include "core/LabelTexts.h"

#include <QCoreApplication>

namespace {

// The labels' texts are translated in a context of their own, whichever window shows them.
class LabelTexts {
    Q_DECLARE_TR_FUNCTIONS(LabelTexts)
};

} // namespace

QString ChapterLabelText(const ExerciseSelection& selection) {
    // Chapter -1 marks the custom exercise, which has no chapter text.
    if (selection.chapter == -1)
        return QString();
    // The parts are counted in the chapters' number words.
    return LabelTexts::tr("Chapter %1 Part %2")
        .arg(ChapterNames(selection.chapter), ChapterNames(selection.part));
}

QString ChordsLabelText(const ExerciseSelection& selection, const QString& customCaption) {
    // The custom exercise's chords come from the caller's caption, not from the curriculum.
    if (selection.chapter == -1)
        return customCaption;
    return PartChords(selection.chapter, selection.part, selection.mode);
}

QString ModeLabelText(int mode) {
    // Any mode other than 0 reads as minor.
    return mode == 0 ? LabelTexts::tr("Major Mode") : LabelTexts::tr("Minor Mode");
}

QString KeyLabelText(int pitchClass, int mode) {
    return LabelTexts::tr("Key Of %1").arg(KeyName(pitchClass, mode));
}

QString ChordLabelText(int totalChords) {
    return LabelTexts::tr("Chord #%1").arg(totalChords);
}

QString ScoreLabelText(int score) {
    return LabelTexts::tr("Score:  %1%").arg(score);
}

QString YourAnswerLabelText(const QString& answer) {
    return LabelTexts::tr("Your Answer:  %1").arg(answer);
}

QString CorrectAnswerLabelText(const QString& answer) {
    return LabelTexts::tr("Correct Answer:  %1").arg(answer);
}

QString RightWrongLabelText(bool right) {
    return right ? LabelTexts::tr("Right!") : LabelTexts::tr("Wrong");
}
