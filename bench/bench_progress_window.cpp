// The progress windows on five years of daily use (about 500,000 answers):
// the Progress window from the click to its first paint, and the main menu's
// Review count. The history is written once, into a file of the build tree
// that later runs reuse; its size is reported.

#include "core/progress/progress_store.h"
#include "support/progress_history.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "ui/progress/progress_keeper.h"
#include "ui/progress/progress_window.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>

class BenchProgressWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void dueCount();
    void openProgressWindow();

private:
    // The history's file, kept between runs, and the day it ends on.
    QString m_file;
    const QDate m_lastDay{2031, 12, 31};
    ManualClock m_clock{QDateTime(QDate(2031, 12, 31), QTime(18, 0)).toUTC()};
};

void BenchProgressWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_file = QStringLiteral(ZIMBO_BENCH_DIR "/five-years.sqlite");
    if (QFileInfo::exists(m_file)) {
        qInfo("file: %.1f MB", QFileInfo(m_file).size() / 1e6);
        return;
    }
    const QString partial = m_file + QStringLiteral(".partial");
    QFile::remove(partial);
    {
        ProgressStore store(m_clock);
        QVERIFY2(store.open(partial), qPrintable(store.reason()));
        QElapsedTimer timer;
        timer.start();
        const int written = writeHistory(store, m_clock, m_lastDay);
        QVERIFY(written > 0);
        qInfo("wrote %d answers in %.1f s", written, timer.elapsed() / 1000.0);
    }
    QVERIFY(QFile::rename(partial, m_file));
    qInfo("file: %.1f MB", QFileInfo(m_file).size() / 1e6);
}

void BenchProgressWindow::dueCount()
{
    ProgressStore store(m_clock);
    QVERIFY(store.open(m_file));
    int due = 0;
    QBENCHMARK
    {
        due = store.dueCount();
    }
    QVERIFY(due > 0);
}

void BenchProgressWindow::openProgressWindow()
{
    RecordingServices rec;
    ProgressKeeper keeper(rec.dialogs);
    keeper.setFilePath(m_file);
    keeper.setClock(m_clock);
    // The file's checks run in a thread of their own; the open follows.
    QElapsedTimer opening;
    opening.start();
    keeper.open();
    QVERIFY(QTest::qWaitFor([&keeper] { return !keeper.isOpening(); }, 30000));
    qInfo("file checked (in a thread) and opened: %.1f ms", opening.nsecsElapsed() / 1e6);
    QVERIFY(keeper.isKeeping());
    // The store's part: the three queries the window makes.
    {
        QElapsedTimer timer;
        timer.start();
        const ProgressStore* store = keeper.store();
        const auto exercises = store->exerciseProgress();
        const qint64 exercisesNs = timer.nsecsElapsed();
        const auto days = store->recentDays(ProgressWindow::ChartDays);
        const qint64 daysNs = timer.nsecsElapsed();
        const auto kinds = store->recentMistakes(ProgressWindow::MistakeDays);
        const qint64 kindsNs = timer.nsecsElapsed();
        qInfo("queries: exercises %.1f ms, days %.1f ms, kinds %.1f ms (%d kinds)",
              exercisesNs / 1e6, (daysNs - exercisesNs) / 1e6, (kindsNs - daysNs) / 1e6,
              int(kinds.size()));
    }
    QList<qint64> times;
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto* window = new ProgressWindow(keeper);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->repaint();
        times.append(timer.nsecsElapsed() / 1000);
        delete window;
    }
    std::sort(times.begin(), times.end());
    qInfo("Progress window, open to painted: median %.1f ms, slowest %.1f ms",
          times.at(times.size() / 2) / 1000.0, times.last() / 1000.0);
}

QTEST_MAIN(BenchProgressWindow)
#include "bench_progress_window.moc"
