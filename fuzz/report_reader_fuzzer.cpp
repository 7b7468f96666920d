// Feeds arbitrary bytes to the progress report as a report file, then takes the report through what a student
// can do with it: show every chapter, sort by date and by part, delete a grade, save under another name and
// read that file back. Every step is checked against a small model of the file format kept here, written
// without the program's own record code, so a reader and a writer that agree on a mistake are still caught.
//
// The input is the whole report file. Any mismatch aborts, which libFuzzer reports with the input that did
// it.

#include "FakeClock.h"
#include "FakeCommonDialog.h"
#include "FakePrompts.h"
#include "FuzzSupport.h"
#include "core/Globals.h"
#include "core/Preferences.h"
#include "progress/CProgressReport.h"
#include "progress/ScoresModel.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kChapterCount = 16;
constexpr std::size_t kRecordBytes = 20;
constexpr int kSubscriptOutOfRange = 9;

// ---- The model of the file format ----

// One record as the file holds it. The date is kept as its bits so that NaNs compare like any other value.
struct Record {
    std::uint64_t dateBits = 0;
    // chapter, part, mode, key, score, chord count
    std::array<std::int16_t, 6> fields{};

    friend auto operator<=>(const Record&, const Record&) = default;

    double Date() const {
        double date;
        std::memcpy(&date, &dateBits, sizeof date);
        return date;
    }
    int Chapter() const { return fields[0]; }
    int Part() const { return fields[1]; }
    int Mode() const { return fields[2]; }
    int Key() const { return fields[3]; }
    int Score() const { return fields[4]; }
    int TotChords() const { return fields[5]; }
};

using Chapters = std::array<std::vector<Record>, kChapterCount>;

Record DecodeRecord(const std::uint8_t* at) {
    Record r;
    for (int b = 7; b >= 0; --b)
        r.dateBits = (r.dateBits << 8) | at[b];
    for (std::size_t f = 0; f < r.fields.size(); ++f) {
        const auto low = static_cast<unsigned>(at[8 + 2 * f]);
        const auto high = static_cast<unsigned>(at[9 + 2 * f]);
        r.fields[f] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    return r;
}

void EncodeRecord(const Record& r, std::string& out) {
    for (int b = 0; b < 8; ++b)
        out.push_back(static_cast<char>((r.dateBits >> (8 * b)) & 0xFF));
    for (const std::int16_t field : r.fields) {
        const auto bits = static_cast<std::uint16_t>(field);
        out.push_back(static_cast<char>(bits & 0xFF));
        out.push_back(static_cast<char>(bits >> 8));
    }
}

struct ModelRead {
    Chapters chapters;
    bool ok = true;
    int filed = 0;
    int lastChapter = -1;
};

// Whole records in file order, each filed under its own chapter; a trailing part shorter than a record is no
// record; a chapter outside 0-15 ends the read as a failure, keeping what was filed before it.
ModelRead ModelReadFile(const std::uint8_t* data, std::size_t size) {
    ModelRead read;
    for (std::size_t at = 0; at + kRecordBytes <= size; at += kRecordBytes) {
        const Record r = DecodeRecord(data + at);
        if (r.Chapter() < 0 || r.Chapter() >= kChapterCount) {
            read.ok = false;
            break;
        }
        read.chapters[static_cast<std::size_t>(r.Chapter())].push_back(r);
        ++read.filed;
        read.lastChapter = r.Chapter();
    }
    return read;
}

// Chapter 0's list first, in list order, then chapter 1's, and so on.
std::string ModelWriteFile(const Chapters& chapters) {
    std::string out;
    for (const auto& list : chapters)
        for (const Record& r : list)
            EncodeRecord(r, out);
    return out;
}

// ---- Checking the real report against the model ----

std::string Describe(const Record& r) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "{date %.17g (0x%016llx), chapter %d, part %d, mode %d, key %d, score %d, chords %d}",
                  r.Date(), static_cast<unsigned long long>(r.dateBits), r.Chapter(), r.Part(), r.Mode(),
                  r.Key(), r.Score(), r.TotChords());
    return text;
}

std::int16_t Field16(int value, const char* name) {
    CHECK(value >= INT16_MIN && value <= INT16_MAX,
          std::string("a grade holds a ") + name + " no record can store: " + std::to_string(value));
    return static_cast<std::int16_t>(value);
}

Record FromGrade(const CGrade& grade) {
    Record r;
    const double date = grade.GradeDate();
    std::memcpy(&r.dateBits, &date, sizeof date);
    r.fields = {Field16(grade.Exercise(0), "chapter"), Field16(grade.Exercise(1), "part"),
                Field16(grade.Exercise(2), "mode"),    Field16(grade.Key(), "key"),
                Field16(grade.Score(), "score"),       Field16(grade.TotChords(), "chord count")};
    return r;
}

std::vector<Record> RealList(const CProgressReport& report, int chapter) {
    std::vector<Record> list;
    for (const auto& grade : report.Scores(chapter)) {
        CHECK(grade != nullptr, "an empty place in chapter " + std::to_string(chapter));
        CHECK(grade->Saved(), "a grade of chapter " + std::to_string(chapter) + " is not marked saved");
        list.push_back(FromGrade(*grade));
    }
    return list;
}

void CheckList(const std::vector<Record>& real, const std::vector<Record>& model, int chapter,
               const char* stage) {
    const std::string where = std::string(stage) + ", chapter " + std::to_string(chapter);
    CHECK(real.size() == model.size(), where + ": " + std::to_string(real.size()) +
                                           " grades, the model has " + std::to_string(model.size()));
    for (std::size_t k = 0; k < real.size(); ++k)
        CHECK(real[k] == model[k], where + ", position " + std::to_string(k + 1) + ": " + Describe(real[k]) +
                                       ", the model has " + Describe(model[k]));
}

void CheckReport(const CProgressReport& report, const Chapters& model, const char* stage) {
    for (int c = 0; c < kChapterCount; ++c)
        CheckList(RealList(report, c), model[static_cast<std::size_t>(c)], c, stage);
}

// The rows of the chapter on show through the models the report window shows, and how often the report
// announced that its grades changed.
class RecordingView {
public:
    explicit RecordingView(CProgressReport& report) : table(report), shown(table, report) {
        QObject::connect(&report, &CProgressReport::gradesChanged, [this] { ++changes; });
    }
    QStringList Rows() const {
        QStringList rows;
        for (int r = 0; r < shown.rowCount(); ++r)
            rows.append(shown.index(r, ScoresModel::kLine).data().toString());
        return rows;
    }

    ScoresModel table;
    ChapterRows shown;
    int changes = 0;
};

// The end of a score line, everything after the date.
QString ScoreTail(const Record& r) {
    return QStringLiteral(" Part ") + QString::number(r.Part() + 1) + QStringLiteral(" ") +
           (r.Mode() != 0 ? QStringLiteral(" Minor") : QStringLiteral(" Major")) + QStringLiteral("    ") +
           QString::number(r.TotChords()) + QStringLiteral(" chords ") + QString::number(r.Score()) +
           QStringLiteral("%");
}

void CheckShown(const RecordingView& view, const std::vector<Record>& model, int chapter, const char* stage) {
    const std::string where = std::string(stage) + ", chapter " + std::to_string(chapter);
    const QStringList rows = view.Rows();
    CHECK(rows.size() == static_cast<qsizetype>(model.size()), where + ": " + std::to_string(rows.size()) +
                                                                   " rows shown for " +
                                                                   std::to_string(model.size()) + " grades");
    for (std::size_t k = 0; k < model.size(); ++k) {
        const QString& row = rows[static_cast<qsizetype>(k)];
        const Record& r = model[k];
        const QString tail = ScoreTail(r);
        const std::string rowText =
            where + ", row " + std::to_string(k + 1) + " \"" + row.toStdString() + "\"";
        CHECK(row.endsWith(tail),
              rowText + " does not end in \"" + tail.toStdString() + "\" for " + Describe(r));
        const bool datePrinted = row.size() > tail.size();
        const double date = r.Date();
        if (!std::isfinite(date))
            CHECK(!datePrinted, rowText + " shows a date for " + Describe(r));
        // 1 January 100 to 31 December 9999, whole days: the dates an OLE date can name.
        else if (date == std::trunc(date) && date >= -657434.0 && date <= 2958465.0)
            CHECK(datePrinted, rowText + " shows no date for " + Describe(r));
    }
}

void CheckSorted(const std::vector<Record>& before, const std::vector<Record>& after, int sortType,
                 int chapter) {
    const std::string where =
        std::string(sortType == 1 ? "sort by date" : "sort by part") + ", chapter " + std::to_string(chapter);
    std::vector<Record> a = before;
    std::vector<Record> b = after;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    CHECK(a == b, where + ": the sorted list is not a rearrangement of the grades");
    // NaN dates order nothing, so a list holding one has no date order to check.
    if (sortType == 1 &&
        std::any_of(after.begin(), after.end(), [](const Record& r) { return std::isnan(r.Date()); }))
        return;
    for (std::size_t k = 1; k < after.size(); ++k) {
        const bool inOrder =
            sortType == 1 ? !(after[k].Date() < after[k - 1].Date()) : after[k - 1].Part() <= after[k].Part();
        CHECK(inOrder, where + ", positions " + std::to_string(k) + " and " + std::to_string(k + 1) +
                           " out of order: " + Describe(after[k - 1]) + " then " + Describe(after[k]));
    }
}

void RunOne(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path input = scratch / "Student.tdp";
    const std::filesystem::path copy = scratch / "Copy.tdp";
    const std::string inputBytes(reinterpret_cast<const char*>(data), size);
    WriteFile(input, inputBytes);
    // A longer file where the copy goes, so a save that leaves old records behind shows.
    WriteFile(copy, inputBytes + inputBytes + std::string(kRecordBytes, '\x5A'));

    ModelRead model = ModelReadFile(data, size);
    Chapters& chapters = model.chapters;

    FakeClock clock;
    FakePrompts prompts;
    FakeCommonDialog dialog;
    const Preferences preferences;
    CProgressReport report(prompts, dialog, clock, preferences);
    report.SetLocale(QLocale::c());
    RecordingView view(report);
    report.progressPath = QtPath(scratch) + QLatin1Char('/');
    report.UserName(QStringLiteral("Student"));
    report.SetFileName(QtPath(input));
    const int startChapter = static_cast<int>(size % kChapterCount);
    report.ShowChapter(startChapter);

    // Read.
    const bool read = report.ReadReport();
    CHECK(read == model.ok, std::string("ReadReport gave ") + (read ? "true" : "false") + ", the model " +
                                (model.ok ? "true" : "false"));
    CheckReport(report, chapters, "after the read");
    CHECK(ReadFile(input) == inputBytes, "reading changed the report file");
    if (model.ok) {
        CHECK(prompts.boxes.empty(),
              "a good file showed the box \"" + prompts.boxes.front().text.toStdString() + "\"");
        CHECK(!report.IsDirty(), "a report just read is marked unsaved");
        CHECK(report.ChapterOnShow() == startChapter, "the read moved the chapter on show to " +
                                                          std::to_string(report.ChapterOnShow()) + " from " +
                                                          std::to_string(startChapter));
    } else {
        CHECK(prompts.boxes.size() == 1,
              "a bad chapter showed " + std::to_string(prompts.boxes.size()) + " boxes");
        const QString firstLine = prompts.boxes.front().text.section(QLatin1Char('\n'), 0, 0);
        CHECK(firstLine == QStringLiteral("Error ") + QString::number(kSubscriptOutOfRange),
              "a bad chapter showed \"" + firstLine.toStdString() + "\"");
        CHECK(report.IsDirty() == (model.filed > 0), "after a failed read the report is marked " +
                                                         std::string(report.IsDirty() ? "unsaved" : "saved") +
                                                         " with " + std::to_string(model.filed) +
                                                         " grades read");
        const int expected = model.filed > 0 ? model.lastChapter : startChapter;
        CHECK(report.ChapterOnShow() == expected, "after a failed read the chapter on show is " +
                                                      std::to_string(report.ChapterOnShow()) + ", not " +
                                                      std::to_string(expected));
    }
    prompts.boxes.clear();

    // Show, sort and delete, chapter by chapter.
    for (int c = 0; c < kChapterCount; ++c) {
        auto& list = chapters[static_cast<std::size_t>(c)];
        report.ShowChapter(c);
        CheckShown(view, list, c, "shown");
        if (list.empty())
            continue;
        for (const int sortType : {1, 2}) {
            report.SetDirty(false);
            const int changes = view.changes;
            report.SortReport(sortType);
            const std::vector<Record> sorted = RealList(report, c);
            CheckSorted(list, sorted, sortType, c);
            CHECK(report.IsDirty(), "a sort left the report marked saved");
            CHECK(report.ChapterOnShow() == c, "a sort changed the chapter on show");
            // A single grade has no order to change.
            CHECK(view.changes == changes + (list.size() >= 2 ? 1 : 0),
                  "a sort announced " + std::to_string(view.changes - changes) + " changes of the grades");
            // Equal keys may come out in any order: from here on the model follows the report's.
            list = sorted;
            CheckShown(view, list, c, "shown after a sort");
        }
        if (list.size() >= 2) {
            const int position =
                1 + static_cast<int>(static_cast<std::uint16_t>(list.front().Key()) % list.size());
            report.SetDirty(false);
            report.DeleteGrade(position);
            list.erase(list.begin() + (position - 1));
            CHECK(report.IsDirty(), "a deletion left the report marked saved");
            CheckList(RealList(report, c), list, c, "after a deletion");
        }
    }
    CheckReport(report, chapters, "after sorting and deleting");
    CHECK(prompts.boxes.empty(), "showing, sorting or deleting showed a box");

    // Save under another name, over a longer file.
    report.SetFileName(QtPath(copy));
    const bool written = report.WriteReport();
    CHECK(written, "WriteReport failed" + (prompts.boxes.empty()
                                               ? std::string()
                                               : ": \"" + prompts.boxes.front().text.toStdString() + "\""));
    CHECK(prompts.boxes.empty(), "a successful save showed a box");
    CHECK(!report.IsDirty(), "a saved report is still marked unsaved");
    const std::string saved = ReadFile(copy);
    const std::string expected = ModelWriteFile(chapters);
    CHECK(saved.size() == expected.size(), "the saved file holds " + std::to_string(saved.size()) +
                                               " bytes, the model " + std::to_string(expected.size()));
    CHECK(saved == expected, "the saved file differs from the model's");
    CheckReport(report, chapters, "after the save");

    // Read the saved file back into a new report.
    FakePrompts againPrompts;
    CProgressReport again(againPrompts, dialog, clock, preferences);
    again.SetLocale(QLocale::c());
    again.SetFileName(QtPath(copy));
    CHECK(again.ReadReport(), "reading the saved file back failed");
    CHECK(againPrompts.boxes.empty(), "reading the saved file back showed a box");
    CHECK(!again.IsDirty(), "the report read back is marked unsaved");
    CheckReport(again, chapters, "read back");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MakeScratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunOne(data, size);
    return 0;
}
