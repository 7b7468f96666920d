#include "progress/ScoreLineWidths.h"

#include "progress/OleDate.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Texts numbered in the order they are first met, each once.
class NumberedTexts {
public:
    int Number(const QString& text) {
        auto known = numbers_.constFind(text);
        if (known == numbers_.cend()) {
            known = numbers_.insert(text, static_cast<int>(texts_.size()));
            texts_.append(text);
        }
        return *known;
    }
    const QString& Text(int number) const { return texts_[number]; }
    const QStringList& Texts() const { return texts_; }

private:
    QHash<QString, int> numbers_;
    QStringList texts_;
};

QChar ZeroOf(QChar digit) {
    return QChar(static_cast<char16_t>(digit.unicode() - digit.digitValue()));
}

// How a font draws the digits of some texts.
enum class Digits {
    // All ten of a script equally wide, none kerned against another digit or anything else the texts hold:
    // "12/14/2004 11:59 PM" is exactly as wide as "00/00/0000 00:00 PM".
    Alike,
    // Of different widths but kerned against nothing: a text is as wide as with zeros, and what each of its
    // digits is wider than a zero.
    Apart,
    // Kerned: each text must be measured whole.
    Kerned,
};

Digits DigitsIn(const QFontMetricsF& metrics, const QStringList& texts) {
    QSet<QChar> zeros, others;
    for (const QString& text : texts)
        for (const QChar c : text) {
            if (c.isDigit())
                zeros.insert(ZeroOf(c));
            else
                others.insert(c);
        }
    auto advance = [&metrics](QChar c) { return metrics.horizontalAdvance(QString(c)); };
    auto kerned = [&](QChar a, QChar b) {
        return metrics.horizontalAdvance(QString(a) + b) != advance(a) + advance(b);
    };
    bool alike = true;
    for (const QChar zero : std::as_const(zeros)) {
        for (int a = 0; a < 10; ++a) {
            const QChar digit(static_cast<char16_t>(zero.unicode() + a));
            alike = alike && advance(digit) == advance(zero);
            for (int b = 0; b < 10; ++b)
                if (kerned(digit, QChar(static_cast<char16_t>(zero.unicode() + b))))
                    return Digits::Kerned;
            for (const QChar other : std::as_const(others))
                if (kerned(digit, other) || kerned(other, digit))
                    return Digits::Kerned;
        }
    }
    return alike ? Digits::Alike : Digits::Apart;
}

QString WithZeroDigits(QString text) {
    for (QChar& c : text)
        if (c.isDigit())
            c = ZeroOf(c);
    return text;
}

} // namespace

ScoreLineWidths::ScoreLineWidths(const CProgressReport& report, const QFont& font)
    : report_(report), font_(font) {}

int ScoreLineWidths::Widest(const CProgressReport::GradeList& grades) const {
    // The distinct days and times of day of the grades, each grade holding the numbers of its own (-1 for a
    // value that names no day, which shows no date at all).
    QList<QDate> days;
    QList<QTime> times;
    std::vector<std::pair<int, int>> dates;
    {
        QHash<qint64, int> dayNumbers;
        const int grain = report_.ScoreTimeGrain();
        // By the time's key + 1: midnight (-1) and every second or minute of the day.
        std::vector<int> timeNumbers(static_cast<std::size_t>(86400 / grain + 1), -1);
        dates.reserve(grades.size());
        for (const auto& grade : grades) {
            const OleDateTime when = SplitOleDate(grade->GradeDate());
            if (!when.date.isValid()) {
                dates.emplace_back(-1, -1);
                continue;
            }
            auto day = dayNumbers.constFind(when.date.toJulianDay());
            if (day == dayNumbers.cend()) {
                day = dayNumbers.insert(when.date.toJulianDay(), static_cast<int>(days.size()));
                days.append(when.date);
            }
            // Midnight shows no time at all, unlike any other moment of its minute.
            const int second = when.time.msecsSinceStartOfDay() / 1000;
            int& time = timeNumbers[static_cast<std::size_t>(second == 0 ? 0 : second / grain + 1)];
            if (time < 0) {
                time = static_cast<int>(times.size());
                times.append(when.time);
            }
            dates.emplace_back(*day, time);
        }
    }

    // Each day and time gets the number of its form: its text with every digit made a zero, written from a
    // day or time like it, unless the font kerns digits; then its own text.
    NumberedTexts dayForms, timeForms;
    std::vector<int> dayForm, timeForm;
    auto numberForms = [&](bool ownTexts) {
        dayForms = {};
        timeForms = {};
        dayForm.clear();
        timeForm.clear();
        QHash<qint64, int> likeDays;
        for (const QDate& day : std::as_const(days)) {
            const QDate like = ownTexts ? day : report_.ScoreDayLike(day);
            auto form = likeDays.constFind(like.toJulianDay());
            if (form == likeDays.cend()) {
                const QString text = report_.ScoreDay(like);
                form = likeDays.insert(like.toJulianDay(),
                                       dayForms.Number(ownTexts ? text : WithZeroDigits(text)));
            }
            dayForm.push_back(*form);
        }
        QHash<int, int> likeTimes;
        for (const QTime& time : std::as_const(times)) {
            const QTime like = ownTexts ? time : report_.ScoreTimeLike(time);
            auto form = likeTimes.constFind(like.msecsSinceStartOfDay());
            if (form == likeTimes.cend()) {
                const QString text = report_.ScoreTime(like);
                form = likeTimes.insert(like.msecsSinceStartOfDay(),
                                        timeForms.Number(ownTexts ? text : WithZeroDigits(text)));
            }
            timeForm.push_back(*form);
        }
    };
    numberForms(false);
    // How much wider than its form each day's and time's own text is.
    std::vector<qreal> dayExtra(dayForm.size()), timeExtra(timeForm.size());
    const QFontMetricsF metrics(font_);
    // What joins a day and a time stands next to their digits too.
    const QStringList texts =
        dayForms.Texts() + timeForms.Texts() +
        QStringList{CProgressReport::JoinScoreDate(QStringLiteral("0"), QStringLiteral("0"))};
    switch (DigitsIn(metrics, texts)) {
    case Digits::Alike:
        break;
    case Digits::Apart: {
        QHash<QChar, qreal> wider;
        auto extra = [&](const QString& text) {
            qreal sum = 0;
            for (const QChar c : text)
                if (c.isDigit()) {
                    auto known = wider.constFind(c);
                    if (known == wider.cend())
                        known = wider.insert(c, metrics.horizontalAdvance(QString(c)) -
                                                    metrics.horizontalAdvance(QString(ZeroOf(c))));
                    sum += *known;
                }
            return sum;
        };
        for (qsizetype i = 0; i < days.size(); ++i)
            dayExtra[static_cast<std::size_t>(i)] = extra(report_.ScoreDay(days[i]));
        for (qsizetype i = 0; i < times.size(); ++i)
            timeExtra[static_cast<std::size_t>(i)] = extra(report_.ScoreTime(times[i]));
        break;
    }
    case Digits::Kerned:
        numberForms(true);
        break;
    }

    // A line is as wide as its pieces, each rounded as QFontMetrics rounds the width of its text.
    QHash<quint64, qreal> formWidths;
    const QFontMetrics rounded(font_);
    auto width = [&rounded](std::vector<int>& widths, std::size_t key, auto text) {
        int& known = widths[key];
        if (known < 0)
            known = rounded.horizontalAdvance(text());
        return known;
    };
    // The other pieces' keys are 16-bit numbers.
    auto at16 = [](int value) { return static_cast<std::size_t>(value + 0x8000); };
    std::vector<int> parts(2 * 0x10000, -1), chords(0x10000, -1), results(0x10000, -1);
    int widest = 0;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const CGrade& g = *grades[i];
        const auto [day, time] = dates[i];
        int line = 0;
        if (day >= 0) {
            const auto d = static_cast<std::size_t>(day);
            const auto t = static_cast<std::size_t>(time);
            const quint64 key = (quint64(quint32(dayForm[d])) << 32) | quint32(timeForm[t]);
            auto known = formWidths.constFind(key);
            if (known == formWidths.cend())
                known = formWidths.insert(key, metrics.horizontalAdvance(CProgressReport::JoinScoreDate(
                                                   dayForms.Text(dayForm[d]), timeForms.Text(timeForm[t]))));
            line = qRound(*known + dayExtra[d] + timeExtra[t]);
        }
        line += width(parts, 2 * at16(g.Exercise(1)) + (g.Exercise(2) != 0),
                      [&] { return CProgressReport::ScorePart(g); }) +
                width(chords, at16(g.TotChords()), [&] { return CProgressReport::ScoreChords(g); }) +
                width(results, at16(g.Score()), [&] { return CProgressReport::ScoreResult(g); });
        widest = std::max(widest, line);
    }
    return widest;
}
