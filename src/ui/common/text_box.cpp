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
    // The learner types on: a focus that comes back later puts the caret at
    // the end again.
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
    // A screen reader that finds the caret moved in the focused box takes that
    // for the focus and does not announce the box. The moves above, and those
    // of a text the program has just put in, reach it before the focus, which
    // Qt tells after this handler; as it goes by the newest move of a box's
    // caret, the caret is told again once the focus is out.
    QMetaObject::invokeMethod(this, &TextBox::tellCaret, Qt::QueuedConnection);
}

void TextBox::tellCaret()
{
    const QTextCursor cursor = textCursor();
    QAccessibleTextCursorEvent caret(this, cursor.position());
    QAccessible::updateAccessibility(&caret);
    if (cursor.hasSelection()) {
        QAccessibleTextSelectionEvent selection(this, cursor.selectionStart(),
                                                cursor.selectionEnd());
        QAccessible::updateAccessibility(&selection);
    }
}

void TextBox::selectLetters(int start, int length)
{
    QTextCursor cursor = textCursor();
    const int end = int(toPlainText().size());
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    // After a message box the focus may come back to the window now or a
    // moment later; either way the selection stays, until the learner types.
    m_keepCaretOnFocus = true;
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void TextBox::returnFocus()
{
    if (hasFocus())
        return;
    // Until the focus arrives, which in an inactive window is later.
    m_keepCaretOnFocus = true;
    setFocus(Qt::OtherFocusReason);
}
