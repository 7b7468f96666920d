// report_window [--runs R] [--whole-days] [--font FAMILY] [N ...]
//   For each N (default 1000 10000 100000) fills one chapter of a progress report with N grades of random
//   dates and times of day (as grades recorded over the years are: hardly two share one), parts, modes and
//   scores, then times, as medians over R runs (default 5): reading the report from its file as at
//   start-up, opening the report window until it has drawn itself, "Sort by Part" and "Sort by Date" until
//   the list is drawn again. Also prints the heap a grade costs in the report. --whole-days dates every grade
//   at midnight, so only a few thousand distinct dates occur; --font draws the list in another font. Runs on
//   any display; without one, offscreen.

#include "SilentMidiOut.h"
#include "app/QtCommonDialog.h"
#include "app/QtLinePrinter.h"
#include "app/QtPrompts.h"
#include "app/SystemClock.h"
#include "app/SystemRandom.h"
#include "core/Globals.h"
#include "core/MidiOutPort.h"
#include "core/Preferences.h"
#include "progress/CProgressReport.h"
#include "progress/OleDate.h"
#include "progress/ProgressForm.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void Fill(CProgressReport& report, IClock& clock, int count, bool wholeDays, std::mt19937& random) {
    std::uniform_int_distribution<int> day(0, 3650), second(0, 86399), part(0, 7), mode(0, 1), score(0, 100),
        chords(1, 200);
    const double first = ToOleDate(QDate(2000, 1, 1));
    for (int i = 0; i < count; ++i) {
        auto grade = std::make_shared<CGrade>(clock);
        const double date = first + day(random);
        grade->GradeDate(wholeDays ? date : date + second(random) / 86400.0);
        grade->Exercise(0, 0);
        grade->Exercise(1, part(random));
        grade->Exercise(2, mode(random));
        grade->Score(score(random));
        grade->TotChords(chords(random));
        report.RecordScore(grade);
    }
    report.ShowChapter(0);
}

// Runs the events the step left behind until none is left and the window is on the screen (a window
// manager maps a new window a while after it is shown), then paints the window, so that whatever the list
// put off (its layout, its drawing) is done.
void Settle(QWidget& window) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
    const auto start = Clock::now();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && MsSince(start) < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    window.repaint();
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 5;
    bool wholeDays = false;
    QString family;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--whole-days") == 0)
            wholeDays = true;
        else if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc)
            family = QString::fromLocal8Bit(argv[++i]);
        else if (std::atoi(argv[i]) > 0)
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {1000, 10000, 100000};

    QtPrompts prompts;
    QtCommonDialog dialog;
    SystemClock clock;
    SystemRandom random;
    SilentMidiOut midiOut;
    QtLinePrinter printer(dialog.Printer());
    QTemporaryDir folder;
    Preferences preferences;
    preferences.progressFolder = folder.path();
    std::mt19937 grades(15);

    const QString file = QDir(folder.path()).filePath(QStringLiteral("Bench.tdp"));
    std::printf("%10s %12s %12s %12s %12s %14s\n", "grades", "read ms", "open ms", "by part ms", "by date ms",
                "heap B/grade");
    for (int n : sizes) {
        std::vector<double> read, open, byPart, byDate, perGrade;
        for (int r = 0; r < runs; ++r) {
            {
                CProgressReport written(prompts, dialog, clock, preferences);
                Fill(written, clock, n, wholeDays, grades);
                written.SetFileName(file);
                if (!written.WriteReport())
                    return 1;
            }
            CProgressReport report(prompts, dialog, clock, preferences);
            const std::size_t before = HeapInUse();
            auto start = Clock::now();
            if (!report.OpenStartupReport(file))
                return 1;
            read.push_back(MsSince(start));
            perGrade.push_back(static_cast<double>(HeapInUse() - before) / n);
            report.ShowChapter(0);
            ProgressForm form(AppContext{prompts, clock, random, dialog, midiOut, printer, folder.path()},
                              report);
            if (!family.isEmpty())
                form.ScoresList->setFont(QFont(family, form.ScoresList->font().pointSize()));

            start = Clock::now();
            form.ShowReport();
            Settle(form);
            open.push_back(MsSince(start));

            start = Clock::now();
            form.ByTypeBtn->click();
            Settle(form);
            byPart.push_back(MsSince(start));

            start = Clock::now();
            form.ByDateBtn->click();
            Settle(form);
            byDate.push_back(MsSince(start));
            form.hide();
        }
        std::printf("%10d %12.1f %12.1f %12.1f %12.1f %14.1f\n", n, Median(read), Median(open),
                    Median(byPart), Median(byDate), Median(perGrade));
        std::fflush(stdout);
    }
    return 0;
}
