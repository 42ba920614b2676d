#include "common/form.h"

#include "common/accent.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextOption>

Form::Form(QWidget* parent) : QMainWindow(parent), m_client(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
}

void Form::setClientSize(int widthTwips, int heightTwips)
{
    m_client->setFixedSize(twips(widthTwips), twips(heightTwips));
    // The window is as large as its client area and menu bar, and no larger.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::setBackground(const QColor& colour)
{
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, colour);
    m_client->setPalette(palette);
    m_client->setAutoFillBackground(true);
}

QPushButton* Form::activeDefaultButton() const
{
    const auto buttons = m_client->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && button->isEnabled() && button->isVisible())
            return button;
    }
    return nullptr;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* target = focused && focused->isEnabled() ? focused : activeDefaultButton();
        if (target) {
            target->click();
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

QString withoutAccessKey(const QString& caption)
{
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            // "&&" stands for one ampersand that is shown.
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                result += u'&';
            ++i;
            if (i < caption.size() && caption.at(i) != u'&')
                result += caption.at(i);
            continue;
        }
        result += caption.at(i);
    }
    return result;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& place, const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(withoutAccessKey(caption));
    button->setGeometry(place);
    button->setFont(font);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  const QFont& font, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

void setColours(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::Base, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

void setSingleBorder(QLabel* label)
{
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
}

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
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & Qt::ControlModifier)) {
        // As in a form of the classic toolkits, Enter presses the window's
        // default button while it has one; only then does a box take it.
        auto* form = qobject_cast<Form*>(window());
        if (form && form->activeDefaultButton()) {
            event->ignore();
            return;
        }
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
    if (m_caretToEndOnFocus && !m_keepCaretOnFocus)
        moveCaretToEnd();
    m_keepCaretOnFocus = false;
}

void TextBox::returnFocus()
{
    if (hasFocus())
        return;
    // Until the focus arrives, which in an inactive window is later.
    m_keepCaretOnFocus = true;
    setFocus(Qt::OtherFocusReason);
}

QLabel* makePicture(QWidget* parent, const char* name, const QRect& place, bool stretched)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(place);
    picture->setScaledContents(stretched);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}
