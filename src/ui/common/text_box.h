#pragma once

#include <QTextEdit>
#include <optional>
#include <utility>

// A text box: plain text, with the caret and scrolling behaviour each box of
// the program asks for. A box one line high holds one line, which scrolls
// sideways with the caret; a taller one wraps its lines at its width.
class TextBox : public QTextEdit
{
    Q_OBJECT

public:
    TextBox(QWidget* parent, const char* name, const QRect& place, const QFont& font);

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    void setTextAlignment(Qt::Alignment alignment);
    // With the scroll bar, the box scrolls by whole lines and shows whole
    // lines at its top, also at its end.
    void setVerticalScrollBar(bool shown);

    // Typed characters go through the Hungarian key remapping first.
    void setRemapKeys(bool on) { m_remapKeys = on; }
    // Gaining the focus puts the caret at the end, nothing selected.
    void setCaretToEndOnFocus(bool on) { m_caretToEndOnFocus = on; }
    // Every change of the text puts the caret at the end and scrolls there.
    void setFollowEnd(bool on);

    // The caret after the last character, nothing selected, and the box
    // scrolled to it: where the learner types the ending after a new word.
    void moveCaretToEnd();

    // Takes the focus back with the caret and selection where the learner
    // left them, as after a button that only shows or hides something.
    void returnFocus();

    // Selects the letters from start, length of them (the caret at start
    // for none), and takes the focus back keeping them; a screen reader is
    // told the selection once the focus is in.
    void selectLetters(int start, int length);

    // Adds the text after the last character, wherever the learner left the
    // caret.
    void appendAtEnd(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCaretAtEnd();
    void followEnd();
    void tellCaret();
    void select(int start, int length);
    // The letters shown selected, to be selected by the learner's first key
    // (see selectLetters()); made the selection, or forgotten.
    void holdSelection(int start, int length);
    void takeHeldSelection();
    void dropHeldSelection();
    // The letters named in the description, for a screen reader that reads
    // the box when the focus comes back; and the description as it was,
    // once the focus has gone.
    void describeSelection(const QString& letters);
    void forgetSelectionNote();
    // The lines of a box with a scroll bar: whole at its top.
    qreal lineHeight() const;
    void fitLinesToHeight();
    void snapToLine(int value);

    bool m_remapKeys = false;
    bool m_caretToEndOnFocus = false;
    bool m_keepCaretOnFocus = false;
    bool m_followEnd = false;
    // The letters shown selected and not yet selected: start and length.
    std::optional<std::pair<int, int>> m_heldSelection;
    // The description with the selected letters named in it, and the one
    // it replaced, while the note stands.
    std::optional<std::pair<QString, QString>> m_selectionNote;
    bool m_wholeLines = false;
    qreal m_lineHeight = 0; // of the text, once the box scrolls by lines
};
