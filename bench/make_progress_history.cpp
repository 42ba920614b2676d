// Writes years of a learner's daily use into a progress file, ending today:
// what the screenshots of the progress windows show.
//
//     make_progress_history FILE [DAYS [ANSWERS_PER_DAY]]

#include "core/progress/clock.h"
#include "core/progress/progress_store.h"
#include "support/progress_history.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: make_progress_history FILE [DAYS [ANSWERS_PER_DAY]]\n");
        return 2;
    }
    HistoryShape shape;
    if (args.size() > 2)
        shape.days = args.at(2).toInt();
    if (args.size() > 3)
        shape.answersPerDay = args.at(3).toInt();
    ManualClock clock(QDateTime::currentDateTimeUtc());
    ProgressStore store(clock);
    if (!store.open(args.at(1))) {
        std::fprintf(stderr, "%s\n", qPrintable(store.reason()));
        return 1;
    }
    const int written = writeHistory(store, clock, QDate::currentDate(), shape);
    std::printf("%d answers written to %s\n", written, qPrintable(args.at(1)));
    return written < 0 ? 1 : 0;
}
