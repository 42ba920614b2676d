#include "ui/progress/progress_keeper.h"

#include "core/drill/drill_session.h"
#include "core/progress/progress_settings.h"
#include "core/progress/progress_store.h"
#include "core/progress/session_records.h"
#include "core/rewrite/story_session.h"
#include "ui/common/services.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QThread>

ProgressKeeper::ProgressKeeper(Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_filePath(ProgressStore::defaultFilePath())
{}

ProgressKeeper::~ProgressKeeper()
{
    // The checks hold no state of the keeper's; they end within their time.
    if (m_inspecting) {
        m_inspecting->wait();
        delete m_inspecting;
    }
}

void ProgressKeeper::open()
{
    if (m_opened)
        return;
    m_opened = true;
    if (keepProgress())
        openStore();
}

void ProgressKeeper::openStore()
{
    if (m_inspecting)
        return;
    auto inspection = std::make_shared<ProgressStore::Inspection>();
    const QString filePath = m_filePath;
    m_inspecting = QThread::create(
        [inspection, filePath] { *inspection = ProgressStore::inspectFile(filePath); });
    connect(m_inspecting, &QThread::finished, this, [this, inspection] {
        m_inspecting->deleteLater();
        m_inspecting = nullptr;
        // Unticked while the checks ran: nothing is opened.
        if (!keepProgress())
            return;
        m_store = std::make_unique<ProgressStore>(*m_clock);
        connect(m_store.get(), &ProgressStore::changed, this, &ProgressKeeper::changed);
        // At the open or during the session (a full disk, the file gone):
        // the same box, once; the store says it once.
        connect(m_store.get(), &ProgressStore::unavailable, this, [this](const QString& reason) {
            tellUnusable(reason);
            emit changed();
        });
        m_store->open(m_filePath, ProgressStore::Options(), *inspection);
        emit changed();
    });
    m_inspecting->start();
}

void ProgressKeeper::tellUnusable(const QString& reason)
{
    // The reason names the file and says that it stays as it is.
    m_dialogs.message(nullptr, QMessageBox::Warning, title(), reason);
}

QString ProgressKeeper::title()
{
    return tr("Zimbo! Your progress");
}

ProgressStore* ProgressKeeper::store() const
{
    return m_store && m_store->isOpen() ? m_store.get() : nullptr;
}

QString ProgressKeeper::whyOff() const
{
    if (isKeeping())
        return QString();
    if (!keepProgress())
        return tr("Keep my progress (in the Options menu) is off: nothing is kept.");
    if (m_store && m_store->state() == ProgressStore::State::Unavailable)
        return tr("Your progress is not kept this time: %1").arg(m_store->reason());
    return tr("Your progress is not open yet.");
}

void ProgressKeeper::setKeep(bool keep)
{
    setKeepProgress(keep);
    if (keep) {
        m_opened = true;
        if (!isKeeping())
            openStore();
    } else {
        m_store.reset();
    }
    // The tick shows at once; the counts follow when the file is open.
    emit changed();
}

void ProgressKeeper::forget(QWidget* window)
{
    if (!isKeeping())
        return;
    m_dialogs.question(window, title(),
                       tr("Forget every answer and every review date kept so far? This cannot be "
                          "undone."),
                       [this](bool yes) {
                           if (yes && isKeeping())
                               store()->forgetEverything();
                       });
}

QStringList ProgressKeeper::dueItemKeys() const
{
    QStringList keys;
    if (ProgressStore* kept = store()) {
        for (const DueItem& item : kept->dueItems())
            keys.append(item.itemKey);
    }
    return keys;
}

QString ProgressKeeper::nextReviewText() const
{
    const ProgressStore* kept = store();
    if (!kept)
        return whyOff();
    // A run asks at most so many forms; the rest are still due today.
    if (const int due = kept->dueCount(); due > 0) {
        //: After a Review run that left forms due today; %1 is how many.
        return tr("Still due today: %1. Review asks them next.").arg(QLocale().toString(due));
    }
    if (const std::optional<QDate> next = kept->nextDueDay()) {
        //: After a Review run; %1 is a date.
        return tr("Your next review is due on %1.")
            .arg(QLocale().toString(*next, QLocale::LongFormat));
    }
    return tr("Nothing more is due: the forms you answer in the exercises come back here on "
              "the day they are due.");
}

void ProgressKeeper::keepAnswersOf(DrillSession* run)
{
    // The run's exercise now: a run of an exercise keeps it for its life.
    connect(run, &DrillSession::answerJudged, this,
            [this, run](const DrillItem& item, const QString& answer, DrillSession::Outcome outcome,
                        const QList<MistakeKind>& kinds) {
                if (ProgressStore* kept = store())
                    kept->record(drillAnswerRecord(run->exercise(), item, answer, outcome, kinds));
            });
}

void ProgressKeeper::keepAnswersOf(StorySession* run)
{
    // The sentences missed since their last right answer: the right answer
    // after a miss is no first try. Kept with the connection, which ends
    // with the run or the keeper.
    auto missed = std::make_shared<QSet<QString>>();
    connect(run, &StorySession::answerJudged, this,
            [this, missed](const StoryItem& item, const QString& answer,
                           StorySession::Outcome outcome, const QList<MistakeKind>& kinds) {
                const QString key = storyItemKeyOf(item);
                const bool missedBefore = missed->contains(key);
                if (outcome == StorySession::Outcome::Wrong)
                    missed->insert(key);
                else if (outcome != StorySession::Outcome::SolutionShown)
                    missed->remove(key);
                if (ProgressStore* kept = store())
                    kept->record(storyAnswerRecord(item, answer, outcome, missedBefore, kinds));
            });
}
