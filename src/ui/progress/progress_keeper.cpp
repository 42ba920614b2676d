#include "ui/progress/progress_keeper.h"

#include "core/progress/progress_settings.h"
#include "core/progress/progress_store.h"
#include "ui/common/services.h"

#include <QCoreApplication>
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
