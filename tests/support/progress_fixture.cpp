/*
 * Gives a test its own progress file and a clock standing at a fixed morning, and hands both to a
 * ProgressKeeper. prepare() comes first, then openAndWait(); the answers and item keys come from
 * static helpers that use no state of the fixture.
 */
#include "support/progress_fixture.h"

#include "core/progress/item_key.h"
#include "core/progress/progress_settings.h"
#include "ui/progress/progress_keeper.h"

#include <QStandardPaths>
#include <QTest>

namespace {

QDateTime morningOf(const QDate& day)
{
    return QDateTime(day, QTime(9, 0), Qt::LocalTime).toUTC();
}

// Before the members: the folder and the settings the test may touch.
bool testModeOn()
{
    QStandardPaths::setTestModeEnabled(true);
    return true;
}

} // namespace

const QDate ProgressFixture::FirstDay(2027, 3, 1);

// The comma operator runs testModeOn() first and drops its result, so the test paths are in force
// before the clock is made and before setKeepProgress() runs.
ProgressFixture::ProgressFixture() : clock((testModeOn(), morningOf(FirstDay)))
{
    setKeepProgress(true);
}

void ProgressFixture::prepare(ProgressKeeper& keeper)
{
    keeper.setFilePath(filePath());
    keeper.setClock(clock);
}

bool ProgressFixture::openAndWait(ProgressKeeper& keeper)
{
    keeper.open();
    return waitUntilOpened(keeper);
}

bool ProgressFixture::waitUntilOpened(ProgressKeeper& keeper)
{
    // True means only that the opening has ended, not that it succeeded.
    return QTest::qWaitFor([&keeper] { return !keeper.isOpening(); }, 10000);
}

QString ProgressFixture::filePath() const
{
    return dir.filePath(QStringLiteral("progress.sqlite"));
}

AnswerRecord ProgressFixture::answer(const QString& itemKey, Outcome outcome,
                                     const QList<MistakeKind>& mistakes, Exercise exercise)
{
    AnswerRecord record;
    record.exercise = exercise;
    record.itemKey = itemKey;
    record.typed = QStringLiteral("typed");
    record.outcome = outcome;
    record.mistakes = mistakes;
    return record;
}

QStringList ProgressFixture::nounKeys(int count)
{
    // mid() stops at the end of the list, so too large a count gives all the keys there are.
    return exerciseItemKeys(Exercise::Nouns1a).mid(0, count);
}
