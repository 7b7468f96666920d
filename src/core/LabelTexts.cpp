#include "core/LabelTexts.h"

QString ChapterLabelText(const ExerciseSelection& selection) {
    if (selection.chapter == -1)
        return QString();
    return chapterPrefix + ChapterNames(selection.chapter) + QLatin1Char(' ') +
           PartNames(selection.chapter, selection.part, selection.mode).left(4) + QLatin1Char(' ') +
           ChapterNames(selection.part);
}

QString ChordsLabelText(const ExerciseSelection& selection, const QString& customCaption) {
    if (selection.chapter == -1)
        return customCaption;
    return PartNames(selection.chapter, selection.part, selection.mode).mid(8);
}

QString ModeLabelText(int mode) {
    return mode == 0 ? QStringLiteral("Major Mode") : QStringLiteral("Minor Mode");
}

QString KeyLabelText(int keyChoose, int mode) {
    return keyPrefix + KeyNames(keyChoose, mode) + (mode == 0 ? majorSuffix : minorSuffix);
}

QString ChordLabelText(int totalChords) {
    return QStringLiteral("Chord #") + QString::number(totalChords);
}

QString ScoreLabelText(int score) {
    return QStringLiteral("Score:  ") + QString::number(score) + QLatin1Char('%');
}

QString YourAnswerLabelText(const QString& answer) {
    return QStringLiteral("Your Answer:  ") + answer;
}

QString CorrectAnswerLabelText(const QString& answer) {
    return QStringLiteral("Correct Answer:  ") + answer;
}

QString RightWrongLabelText(bool right) {
    return right ? QStringLiteral("Right!") : QStringLiteral("Wrong");
}
