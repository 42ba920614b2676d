#pragma once

#include "core/common/shared_state.h"
#include "core/feedback/mistake.h"
#include "core/progress/answer_record.h"
#include "core/progress/clock.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

class ProgressKeeper;
class ProgressStore;

// A learner's progress for a test: a file in a temporary folder, a clock the
// test moves by hand (from the morning of a first day), and "Keep my
// progress" ticked. The constructor turns on Qt's test mode of the standard
// paths, so that nothing the test runs reaches the real user's file or
// settings.
class ProgressFixture
{
public:
    ProgressFixture();

    // Points the keeper at the fixture's file and clock (before it opens).
    void prepare(ProgressKeeper& keeper);
    // Opens the keeper's file and lets the event loop run until the checks
    // of the file are through; false if they do not end within seconds.
    [[nodiscard]] static bool openAndWait(ProgressKeeper& keeper);
    [[nodiscard]] static bool waitUntilOpened(ProgressKeeper& keeper);
    QString filePath() const;

    // Records an answer of the exercise at the clock's time.
    static AnswerRecord answer(const QString& itemKey, Outcome outcome,
                               const QList<MistakeKind>& mistakes = {},
                               Exercise exercise = Exercise::Nouns1a);
    // The noun form keys of the first count nouns of the noun table, in the
    // person of 1a.
    static QStringList nounKeys(int count);

    static const QDate FirstDay;
    QTemporaryDir dir;
    ManualClock clock;
};
