#pragma once

#include "core/progress/clock.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class Dialogs;
class DrillSession;
class ProgressStore;
class StorySession;
class QThread;
class QWidget;

// The program's hold on the learner's progress: the store, opened when
// "Keep my progress" is ticked, and what the windows say about it. A file
// the store cannot use gets one message box that names it and the reason;
// the program then works on without keeping, and the controls of progress
// say why they are off.
class ProgressKeeper : public QObject
{
    Q_OBJECT

public:
    // Keeps in the file of the user's data folder, on the system clock.
    explicit ProgressKeeper(Dialogs& dialogs, QObject* parent = nullptr);
    ~ProgressKeeper() override;

    // What the tests and the benchmark change before the first open(): the
    // file and the clock (which must outlive the keeper).
    void setFilePath(const QString& filePath) { m_filePath = filePath; }
    void setClock(const Clock& clock) { m_clock = &clock; }
    QString filePath() const { return m_filePath; }

    // Opens the file once, if the learner keeps the progress; later calls
    // do nothing. The checks of an existing file read it whole (about a
    // second with years of answers), so they run in a thread of their own
    // and the file opens when they are through: changed() says so. A file
    // that cannot be used gets its message box.
    void open();
    // Whether the checks of the file are still running.
    bool isOpening() const { return m_inspecting != nullptr; }

    // The store while it keeps the answers; nullptr otherwise.
    ProgressStore* store() const;
    bool isKeeping() const { return store() != nullptr; }
    // Why the progress is not kept, in a sentence for a tooltip; empty
    // while it is.
    QString whyOff() const;

    // "Keep my progress": ticked opens the file, unticked closes it and
    // keeps nothing more. The choice is remembered for the next start.
    void setKeep(bool keep);
    // "Forget my progress…": asks over the window first, then removes every
    // answer and schedule.
    void forget(QWidget* window);

    // The title of the boxes and of the Progress window.
    static QString title();

    // The keys of the forms a Review run of today asks.
    QStringList dueItemKeys() const;
    // What the completion of a Review run says of the next one: the day it
    // is due, or that nothing more is due.
    QString nextReviewText() const;

    // Keeps every answer the run judges, in the moment it is judged: before
    // the next item shows, so that a run left half-way keeps its answers.
    // Nothing is kept while the progress is not (Keep unticked, a file that
    // cannot be used). The run may end before the keeper.
    void keepAnswersOf(DrillSession* run);
    void keepAnswersOf(StorySession* run);

signals:
    // The counts or whether they are kept have changed.
    void changed();

private:
    // Checks the file in a thread, then opens it here.
    void openStore();
    // The message box of a file that cannot be used.
    void tellUnusable(const QString& reason);

    Dialogs& m_dialogs;
    SystemClock m_systemClock;
    const Clock* m_clock = &m_systemClock;
    QString m_filePath;
    bool m_opened = false;
    std::unique_ptr<ProgressStore> m_store;
    QThread* m_inspecting = nullptr; // the checks of the file, while they run
};
