#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QRect>

class QLabel;
class QPushButton;

// The windows were laid out in twips; at 96 dots per inch a pixel is 15 twips.
constexpr int twips(int value)
{
    return (value + 7) / 15;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// A top-level window of the program: a client area of fixed size in which the
// controls stand at fixed places, under an optional menu bar. Closing it
// destroys it, with its controls; the state of the window lives elsewhere.
//
// It has one default button, so that the learner checks an answer with
// Enter: Enter anywhere in the window presses the focused button, or the
// default button when the focus is not on a button.
class Form : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    // The area the controls are placed in.
    QWidget* client() const { return m_client; }
    void setClientSize(int widthTwips, int heightTwips);
    void setBackground(const QColor& colour);

    // The enabled, visible default button, if there is one.
    QPushButton* activeDefaultButton() const;

    // The button that the window's close control (the title bar's close
    // button, or the window manager's close key) presses instead of closing
    // the window, so that the learner is not left with the bare background:
    // End of the main menu, Exit of an exercise window. The program's own
    // closing of the window is not affected.
    void setCloseControlButton(QPushButton* button) { m_closeControlButton = button; }

    // Lets Escape in a menu of the menu bar give the keyboard back where it
    // was before the menu opened (the focused control, its caret where it
    // was), rather than to the menu bar, which would keep it with no more
    // than a faint mark; called once the window's menus are made.
    void escapeMenusToWindow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void leaveMenuBar();

    QWidget* m_client;
    // The control that had the focus when a menu of the menu bar opened.
    QPointer<QWidget> m_focusBeforeMenu;
    QPushButton* m_closeControlButton = nullptr;
};

// A command button at its place, with its caption, font and names.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& place, const QFont& font);

// A label at its place. Labels get no accessible name: their text is read.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  const QFont& font, Qt::Alignment alignment);

// Text colour and, unless it is invalid, a background of its own.
void setColours(QWidget* widget, const QColor& text, const QColor& background = QColor());

// A single-line border around a label.
void setSingleBorder(QLabel* label);

// The caption without its access-key marks, as the learner sees it and a
// screen reader says it.
QString withoutAccessKey(const QString& caption);

// A picture at its place, shown at its size or stretched to the box.
QLabel* makePicture(QWidget* parent, const char* name, const QRect& place, bool stretched);
