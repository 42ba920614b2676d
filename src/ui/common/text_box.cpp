#include "ui/common/text_box.h"

#include "core/common/accent.h"
#include "ui/common/form.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>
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
    // A box one line high is a line of text: what is longer than the box
    // scrolls sideways with the caret, as in a line edit.
    if (place.height() < 2 * QFontMetrics(font).lineSpacing())
        setLineWrapMode(QTextEdit::NoWrap);
    // Letters shown selected belong to the text they were shown in.
    connect(this, &QTextEdit::textChanged, this, &TextBox::dropHeldSelection);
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
    if (shown == m_wholeLines)
        return;
    m_wholeLines = shown;
    if (shown) {
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TextBox::snapToLine);
    } else {
        disconnect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TextBox::snapToLine);
        setViewportMargins(0, 0, 0, 0);
    }
    fitLinesToHeight();
}

qreal TextBox::lineHeight() const
{
    // Every line of a box has its one font: the layout's lines are as far
    // apart as two lines of a document of that font are high more than one.
    QTextDocument probe;
    probe.setDefaultFont(font());
    probe.setDocumentMargin(0);
    probe.setPlainText(QStringLiteral("x"));
    const qreal one = probe.size().height();
    probe.setPlainText(QStringLiteral("x\nx"));
    return probe.size().height() - one;
}

void TextBox::fitLinesToHeight()
{
    if (!m_wholeLines)
        return;
    // The text is shown as high as the top margin and a whole number of
    // lines, and what is left at the bottom is a margin of the box: scrolled
    // to a line's top, the box shows whole lines down to its bottom, and its
    // end (the last line, then the document's bottom margin) is a line's top
    // as well.
    const qreal margin = document()->documentMargin();
    const qreal line = m_lineHeight = lineHeight();
    const int height = contentsRect().height();
    const int lines = int((height - margin) / line);
    if (lines < 1)
        return;
    const int used = int(std::ceil(margin + lines * line));
    setViewportMargins(0, 0, 0, std::max(0, height - used));
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(int(std::lround(line)));
    snapToLine(bar->value());
}

void TextBox::snapToLine(int value)
{
    // A step of the wheel, the keys or the bar that stops inside a line
    // goes on to the nearest line's top.
    QScrollBar* bar = verticalScrollBar();
    if (value <= 0 || value >= bar->maximum() || m_lineHeight <= 0)
        return;
    const qreal margin = document()->documentMargin();
    const qreal line = m_lineHeight;
    const int top = int(std::lround(margin + std::round((value - margin) / line) * line));
    const int snapped = std::clamp(top, 0, bar->maximum());
    if (snapped != value)
        bar->setValue(snapped);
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
    // The letters shown selected are selected for any key that works in the
    // box; Enter checks the answer as it stands.
    if (!enter)
        takeHeldSelection();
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
    takeHeldSelection();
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

void TextBox::mousePressEvent(QMouseEvent* event)
{
    // A click puts the caret where it points.
    dropHeldSelection();
    QTextEdit::mousePressEvent(event);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    fitLinesToHeight();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // The focus gone to another control: coming back, the caret goes to the
    // end again. Only the window's own activation keeps it (a box over it).
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        m_keepCaretOnFocus = false;
        dropHeldSelection();
    }
    // Told once the screen reader is elsewhere: a description that changes
    // in the box it reads it would say at once.
    if (m_selectionNote)
        QMetaObject::invokeMethod(this, &TextBox::forgetSelectionNote, Qt::QueuedConnection);
}

void TextBox::tellCaret()
{
    const QTextCursor cursor = textCursor();
    QAccessibleTextCursorEvent caret(this, cursor.position());
    QAccessible::updateAccessibility(&caret);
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
    const bool focusToCome = !(hasFocus() && isActiveWindow());
    // A screen reader reads a box that gets the focus with a selection in it
    // as if the whole line were selected, and tells a selection only as it
    // changes in the box it reads. Where one reads the box, the letters are
    // shown selected, the description names them, and the selection itself
    // is made by the learner's first key, which then replaces them.
    if (focusToCome && length > 0 && QAccessible::isActive()) {
        select(start + length, 0);
        holdSelection(start, length);
    } else {
        dropHeldSelection();
        select(start, length);
    }
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void TextBox::holdSelection(int start, int length)
{
    const int end = int(toPlainText().size());
    QTextCursor letters(document());
    letters.setPosition(std::clamp(start, 0, end));
    letters.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection shown;
    shown.cursor = letters;
    shown.format.setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
    shown.format.setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
    setExtraSelections({shown});
    m_heldSelection = std::pair(start, length);
    describeSelection(letters.selectedText());
}

void TextBox::takeHeldSelection()
{
    if (const auto held = m_heldSelection) {
        dropHeldSelection();
        select(held->first, held->second);
    }
}

void TextBox::dropHeldSelection()
{
    if (!m_heldSelection)
        return;
    m_heldSelection.reset();
    setExtraSelections({});
}

void TextBox::describeSelection(const QString& letters)
{
    // The description without an earlier note.
    QString plain = accessibleDescription();
    if (m_selectionNote && plain == m_selectionNote->first)
        plain = m_selectionNote->second;
    //: What a screen reader says of the answer box after a wrong answer when
    //: it gets the focus back; %1 are the selected letters, which typing
    //: replaces. The box's own description follows.
    QString noted = tr("%1 selected.").arg(letters);
    if (!plain.isEmpty())
        noted += u' ' + plain;
    m_selectionNote = std::pair(noted, plain);
    setAccessibleDescription(noted);
}

void TextBox::forgetSelectionNote()
{
    if (!m_selectionNote || hasFocus())
        return;
    const auto [noted, plain] = *std::exchange(m_selectionNote, std::nullopt);
    // A description the window has given since stays.
    if (accessibleDescription() == noted)
        setAccessibleDescription(plain);
}

void TextBox::returnFocus()
{
    if (hasFocus())
        return;
    // Until the focus arrives, which in an inactive window is later.
    m_keepCaretOnFocus = true;
    setFocus(Qt::OtherFocusReason);
}
