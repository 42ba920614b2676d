#pragma once

#include <QTextEdit>

// A text box: plain text, any number of lines, with the caret and scrolling
// behaviour each box of the program asks for.
class TextBox : public QTextEdit
{
    Q_OBJECT

public:
    TextBox(QWidget* parent, const char* name, const QRect& place, const QFont& font);

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    void setTextAlignment(Qt::Alignment alignment);
    void setVerticalScrollBar(bool shown);

    // Typed characters go through the Hungarian key remapping first.
    void setRemapKeys(bool on) { m_remapKeys = on; }
    // Gaining the focus puts the caret at the end, nothing selected.
    void setCaretToEndOnFocus(bool on) { m_caretToEndOnFocus = on; }
    // Every change of the text puts the caret at the end and scrolls there.
    void setFollowEnd(bool on);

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

private:
    void placeCaretAtEnd();
    void followEnd();
    void tellCaret();

    bool m_remapKeys = false;
    bool m_caretToEndOnFocus = false;
    bool m_keepCaretOnFocus = false;
    bool m_followEnd = false;
};
