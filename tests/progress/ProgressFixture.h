#pragma once
// What the progress tests share: a report wired to fakes, a scratch folder, and a disk that fails on demand.

#include "core/Globals.h"
#include "core/Preferences.h"
#include "core/ReportPorts.h"
#include "progress/CProgressReport.h"
#include "progress/OleDate.h"
#include "progress/ReportFileSystem.h"
#include "progress/ScoresModel.h"
#include "support/FakeClock.h"
#include "support/FakeCommonDialog.h"
#include "support/FakePrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A disk on which listing a folder can fail like a drive without its disk, a failure a test cannot provoke
// for real.
class FaultyReportFileSystem : public ReportFileSystem {
public:
    std::error_code listError;

    std::error_code ListReports(const QString& folder, QStringList& fileNames) override {
        if (listError)
            return listError;
        return ReportFileSystem::ListReports(folder, fileNames);
    }
};

// What a window following a report sees: the rows of the chapter on show, through the models the report
// window shows, and how often the report announced a change of its grades or of its file.
class ReportWatch {
public:
    void Follow(CProgressReport& report) {
        table = std::make_unique<ScoresModel>(report);
        shown = std::make_unique<ChapterRows>(*table, report);
        QObject::connect(&report, &CProgressReport::gradesChanged, [this] { ++gradeChanges; });
        QObject::connect(&report, &CProgressReport::fileStateChanged, [this] { ++fileChanges; });
    }
    // The text of each row on show, or of one of its columns.
    QStringList Rows(int column = ScoresModel::kLine) const {
        QStringList rows;
        for (int r = 0; r < shown->rowCount(); ++r)
            rows.append(shown->index(r, column).data().toString());
        return rows;
    }

    std::unique_ptr<ScoresModel> table;
    std::unique_ptr<ChapterRows> shown;
    int gradeChanges = 0;
    int fileChanges = 0;
};

class FakeUserChooser : public IUserChooser {
public:
    std::optional<QString> answer;
    QList<QStringList> offered;
    std::optional<QString> ChooseUser(const QStringList& names) override {
        offered.append(names);
        return answer;
    }
};

class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        preferences.progressFolder = folder.path();
        report = std::make_unique<CProgressReport>(prompts, dialog, clock, preferences);
        report->SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        report->SetFileSystem(&disk);
        view.Follow(*report);
        report->SetUserChooser(&chooser);
    }

    QString PathOf(const QString& name) const { return QDir(folder.path()).filePath(name); }

    std::shared_ptr<CGrade> Grade(int chapter, int part = 0, int mode = 0, int score = 50, int chords = 10,
                                  QDate date = QDate(2004, 12, 14), int key = 0) {
        auto grade = std::make_shared<CGrade>(clock);
        grade->GradeDate(ToOleDate(date));
        grade->Exercise(0, chapter);
        grade->Exercise(1, part);
        grade->Exercise(2, mode);
        grade->Key(key);
        grade->Score(score);
        grade->TotChords(chords);
        return grade;
    }

    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<unreadable>");
        return file.readAll();
    }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The scores and the part indices of a chapter's grades, in list order.
    std::vector<int> Scores(int chapter) const {
        std::vector<int> scores;
        for (const auto& g : report->Scores(chapter))
            scores.push_back(g->Score());
        return scores;
    }
    std::vector<int> Parts(int chapter) const {
        std::vector<int> parts;
        for (const auto& g : report->Scores(chapter))
            parts.push_back(g->Exercise(1));
        return parts;
    }

    QTemporaryDir folder;
    FakePrompts prompts;
    FakeCommonDialog dialog;
    FakeClock clock;
    FaultyReportFileSystem disk;
    ReportWatch view;
    FakeUserChooser chooser;
    Preferences preferences;
    std::unique_ptr<CProgressReport> report;
};
