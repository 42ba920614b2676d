#include "support/recorders.h"

#include "support/test_files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimerEvent>

namespace {

// Every test that links these recorders (each one that builds the program's
// windows) keeps its files and settings apart from the learner's, even one
// that starts the program as main() does.
void keepFilesApart()
{
    keepTestFilesApart();
}
Q_CONSTRUCTOR_FUNCTION(keepFilesApart)

} // namespace

void DialogRecorder::openBox(QWidget*, QMessageBox::Icon icon, const QString& title,
                             const QString& text, Then closed)
{
    messages.append({icon, title, text});
    if (bell)
        beepsAtMessage.append(bell->count);
    if (onMessage)
        onMessage(messages.constLast());
    if (holdBoxes)
        m_held.append(std::move(closed));
    else
        closed();
}

void DialogRecorder::openQuestion(QWidget*, const QString& title, const QString& text,
                                  Answered answered)
{
    questions.append({QMessageBox::Question, title, text});
    // Answered as the test says at the moment the box closes.
    Then closed = [this, answered = std::move(answered)] { answered(answerYes); };
    if (holdBoxes)
        m_held.append(std::move(closed));
    else
        closed();
}

void DialogRecorder::answerBoxes()
{
    // A box answered may open the next, which is answered too; a window that
    // opened a box for every box closed would keep this going for ever.
    constexpr int Limit = 100;
    for (int answered = 0; !m_held.isEmpty(); ++answered) {
        if (answered == Limit) {
            QTest::qFail(
                qPrintable(
                    QStringLiteral("%1 boxes answered, and each brought another").arg(Limit)),
                __FILE__, __LINE__);
            return;
        }
        m_held.takeFirst()();
    }
}

ModalBoxCloser::ModalBoxCloser(QObject* parent) : QObject(parent)
{
    startTimer(10);
}

bool ModalBoxCloser::waitForClosed(qsizetype count)
{
    QDeadlineTimer deadline(5000);
    // The count alone is not enough, as another modal widget may still be open.
    while (texts.size() < count || QApplication::activeModalWidget()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

void ModalBoxCloser::timerEvent(QTimerEvent*)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    // As the learner reads it: the word joiners that keep an ending on its
    // line are neither seen nor spoken.
    texts.append(box->text().remove(u'\u2060'));
    titles.append(box->windowTitle());
    icons.append(box->icon());
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}
