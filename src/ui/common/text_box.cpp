#include "ui/common/text_box.h"

#include "core/common/accent.h"
#include "ui/common/form.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextOption>
#include <algorithm>
#include <utility>

TextBox::TextBox(QWidget* parent, const char* name, const QRect& place, const QFont& font)
    : QTextEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setFont(font);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    setColours(this, Qt::black, Qt::white);
    // Long enough for a screen reader to have read the box that gained the
    // focus, short enough to be there when the learner looks.
    m_selectionTimer.setSingleShot(true);
    m_selectionTimer.setInterval(400);
    connect(&m_selectionTimer, &QTimer::timeout, this, &TextBox::selectPending);
}

void TextBox::setText(const QString& text)
{
    setPlainText(text);
}

void TextBox::setTextAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void TextBox::setVerticalScrollBar(bool shown)
{
    setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextBox::setFollowEnd(bool on)
{
    if (on == m_followEnd)
        return;
    m_followEnd = on;
    if (on)
        connect(this, &QTextEdit::textChanged, this, &TextBox::followEnd);
    else
        disconnect(this, &QTextEdit::textChanged, this, &TextBox::followEnd);
}

void TextBox::moveCaretToEnd()
{
    placeCaretAtEnd();
    ensureCursorVisible();
}

void TextBox::appendAtEnd(const QString& text)
{
    // Inside an edit block the cursor does not lay the line out again to
    // find its column.
    QTextCursor end(document());
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    end.endEditBlock();
}

void TextBox::placeCaretAtEnd()
{
    QTextCursor cursor = textCursor();
    // Text added at the caret carries it along. Moving it anyway would lay the
    // last line out again to find the caret's column, which in a long record
    // box costs more than everything else a change does.
    if (!cursor.atEnd() || cursor.hasSelection()) {
        cursor.movePosition(QTextCursor::End);
        setTextCursor(cursor);
    }
}

void TextBox::followEnd()
{
    placeCaretAtEnd();
    // The document is laid out by now, so the end is the bottom of the range;
    // scrolling there needs no search for the caret's place.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // The learner types on: letters still to be selected are not, and a
    // focus that comes back later puts the caret at the end again.
    m_pendingSelection.reset();
    m_announceSelection = false;
    m_keepCaretOnFocus = false;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & Qt::ControlModifier)) {
        // Enter presses the window's default button while it has one (Next
        // checks the answer); only without one does a box take it.
        auto* form = qobject_cast<Form*>(window());
        if (form && form->activeDefaultButton()) {
            event->ignore();
            return;
        }
    }
    if (event->modifiers() & Qt::AltModifier) {
        // Alt and a key is an access key, never text, even when no enabled
        // control has that key (AltGr, which types text, is no Alt).
        event->ignore();
        return;
    }
    if (m_remapKeys && event->text().size() == 1) {
        char16_t code = event->text().at(0).unicode();
        accent(code);
        if (code != event->text().at(0).unicode()) {
            QKeyEvent mapped(event->type(), event->key(), event->modifiers(),
                             event->nativeScanCode(), event->nativeVirtualKey(),
                             event->nativeModifiers(), QString(QChar(code)), event->isAutoRepeat(),
                             event->count());
            QTextEdit::keyPressEvent(&mapped);
            event->setAccepted(mapped.isAccepted());
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // A dead key or an input method delivers the typed character as a commit;
    // a single committed character is remapped like a key press.
    if (m_remapKeys && event->commitString().size() == 1) {
        QInputMethodEvent mapped(event->preeditString(), event->attributes());
        mapped.setCommitString(accentText(event->commitString()), event->replacementStart(),
                               event->replacementLength());
        QTextEdit::inputMethodEvent(&mapped);
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    // Back from a menu, the learner goes on where the caret was.
    const bool cameBack =
        event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason;
    if (m_caretToEndOnFocus && !m_keepCaretOnFocus && !cameBack)
        moveCaretToEnd();
    m_keepCaretOnFocus = false;
    // A screen reader reads a box that gains the focus with a selection as
    // if all of it were selected, and says the selected letters only when
    // the selection changes in the focused box: the selection made before
    // the focus came is made again a moment after it.
    const QTextCursor cursor = textCursor();
    if (std::exchange(m_announceSelection, false) && cursor.hasSelection()) {
        m_pendingSelection =
            std::pair(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
        QTextCursor caret = cursor;
        caret.setPosition(cursor.selectionStart());
        setTextCursor(caret);
    }
    // A screen reader that finds the caret moved in the focused box takes that
    // for the focus and does not announce the box. The moves above, and those
    // of a text the program has just put in, reach it before the focus, which
    // Qt tells after this handler; as it goes by the newest move of a box's
    // caret, the caret is told again once the focus is out.
    QMetaObject::invokeMethod(this, &TextBox::tellCaret, Qt::QueuedConnection);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // The focus gone to another control: coming back, the caret goes to the
    // end again. Only the window's own activation keeps it (a box over it).
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        m_keepCaretOnFocus = false;
        m_announceSelection = false;
        m_pendingSelection.reset();
    }
}

void TextBox::tellCaret()
{
    const QTextCursor cursor = textCursor();
    QAccessibleTextCursorEvent caret(this, cursor.position());
    QAccessible::updateAccessibility(&caret);
    if (m_pendingSelection)
        m_selectionTimer.start();
}

void TextBox::selectPending()
{
    if (!m_pendingSelection || !hasFocus())
        return;
    const auto [start, length] = *m_pendingSelection;
    m_pendingSelection.reset();
    select(start, length);
}

void TextBox::select(int start, int length)
{
    QTextCursor cursor = textCursor();
    const int end = int(toPlainText().size());
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextBox::selectLetters(int start, int length)
{
    // The window gives the focus back when it is active again after the box,
    // which may come after this: the selection stays then.
    m_keepCaretOnFocus = true;
    select(start, length);
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    // A focus that is still to come announces the selection a moment after
    // it (see focusInEvent()).
    m_announceSelection = !(hasFocus() && isActiveWindow());
}

void TextBox::returnFocus()
{
    if (hasFocus())
        return;
    // Until the focus arrives, which in an inactive window is later.
    m_keepCaretOnFocus = true;
    setFocus(Qt::OtherFocusReason);
}
