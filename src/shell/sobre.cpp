/*
 * Builds the splash and About window and decides in which form it appears. The constructor lays
 * out the controls, starts both timers and ends with load(), which reads AboutSeen to keep the
 * start-up timer running or stop it and offer the button. Timer1 ends the splash by way of
 * startUpTimeUp(), while Timer2 cycles the logo through three hidden labels that serve as picture
 * store. Closing the window by either route sets AboutSeen, so a window built afterwards comes up
 * in the About form.
 */
#include "shell/sobre.h"

#include "common/fonts.h"
#include "common/placement.h"
#include "common/services.h"
#include "common/shared_state.h"
#include "shell/picture_button.h"
#include "shell/product.h"
#include "shell/sspanel.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QColor LightGrey(192, 192, 192);

// The timer belongs to its parent and is returned stopped, so the caller can connect it before
// starting it.
QTimer* makeTimer(QObject* parent, const char* name, int interval)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    // A coarse timer may fire up to a twentieth of its interval early.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    return timer;
}

QLabel* makeText(QWidget* parent, const char* name, const QString& text, const QRect& place,
                 const QFont& font, Qt::Alignment alignment)
{
    QLabel* label = makeLabel(parent, name, text, place, font, alignment);
    label->setWordWrap(true);
    setColours(label, Qt::black);
    return label;
}

// The label is never meant to be seen: it only keeps the pixmap that m_image1 takes over. Frame 2,
// for example, loads logo2.xpm.
QLabel* makeLogoFrame(QWidget* parent, const char* name, const QRect& place, int frame)
{
    QLabel* picture = makePicture(parent, name, place, false);
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/logo%1.xpm").arg(frame)));
    picture->hide();
    return picture;
}

QString fromSetting(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

sobre::sobre(SharedState& shared, const Services& services, QWidget* parent)
    : Form(parent), m_shared(shared), m_services(services)
{
    setObjectName(QStringLiteral("sobre"));
    // A title bar without system menu, minimise, maximise or close controls.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("  About Zimbo!"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/phone.xpm")));
    setClientSize(5445, 3405);
    setBackground(LightGrey);
    setCursor(Qt::WaitCursor);

    auto* panel1 = new SSPanel(client(), "SSPanel1", QString(), twipsRect(120, 120, 5175, 3135));
    panel1->setColours(Qt::black, LightGrey);

    // Children of panel1 are placed relative to the panel, not the window: 1200 twips here, plus
    // the panel's own 120, is 1320 from the edge of the client area.
    auto* panel2 = new SSPanel(panel1, "SSPanel2", QStringLiteral("Z I M B O !"),
                               twipsRect(1200, 480, 2655, 495));
    panel2->setFont(formFont(Face::TimesNewRoman, 18));
    panel2->setColours(Qt::black, LightGrey);

    m_image1 = makePicture(panel1, "Image1", twipsRect(4560, 120, 495, 495), true);
    m_image1->setAccessibleName(QStringLiteral("Logo"));

    makeText(panel1, "Label5",
             QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
             // A little wider than laid out (3135), about its centre: the
             // substitute face sets the second line 4 pixels wider.
             twipsRect(1020, 960, 3255, 615), formFont(Face::TimesNewRoman, 12, false),
             Qt::AlignHCenter);
    makeText(panel1, "Label1",
             QStringLiteral("On the basis of the book: ") + fromSetting(product::BookTitle) +
                 QStringLiteral("  "),
             twipsRect(360, 1680, 3975, 255), formFont(Face::TimesNewRoman, 9, false, true),
             Qt::AlignLeft);
    makeText(panel1, "Label4", fromSetting(product::CreditLine), twipsRect(360, 2040, 1455, 615),
             formFont(Face::TimesNewRoman, 9, false), Qt::AlignLeft);

    m_image2 = new PictureButton(panel1, "Image2", twipsRect(4680, 2640, 360, 360),
                                 QStringLiteral("More information"));
    m_image2->setPicture(QPixmap(QStringLiteral(":/pictures/notepad.xpm")));
    connect(m_image2, &PictureButton::clicked, this, &sobre::moreInformation);

    makeText(panel1, "Label6", QStringLiteral("For more information click here:"),
             twipsRect(1920, 2760, 2775, 255), formFont(Face::TimesNewRoman, 9.75, false, true),
             Qt::AlignLeft);

    m_command1 = makeButton(client(), "Command1", QStringLiteral("&OK"),
                            twipsRect(360, 2760, 855, 375), formFont(Face::MsSansSerif, 9.75));
    QPalette okPalette = m_command1->palette();
    okPalette.setColor(QPalette::Button, LightGrey);
    m_command1->setPalette(okPalette);
    // The button is a sibling of panel1 and lies inside the panel's area, so it has to be above
    // the panel to be seen and clicked.
    m_command1->raise();
    m_command1->hide();
    connect(m_command1, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(m_command1, m_image2);

    m_image3 = makeLogoFrame(client(), "Image3", twipsRect(240, 3000, 615, 495), 1);
    m_image4 = makeLogoFrame(client(), "Image4", twipsRect(960, 3000, 615, 495), 2);
    m_image5 = makeLogoFrame(client(), "Image5", twipsRect(1680, 3000, 615, 495), 3);
    m_image1->setPixmap(m_image5->pixmap());

    // With 800 ms here and 700 ms for Timer2, an undisturbed splash moves its logo on once, from
    // frame 1 to frame 2, before it closes.
    m_timer1 = makeTimer(this, "Timer1", 800);
    connect(m_timer1, &QTimer::timeout, this, &sobre::startUpTimeUp);
    m_timer2 = makeTimer(this, "Timer2", 700);
    connect(m_timer2, &QTimer::timeout, this, &sobre::advanceLogo);
    // Both timers must be started before load(), which stops Timer1 for the About form. Started
    // afterwards, Timer1 would close the About window by itself.
    m_timer1->start();
    m_timer2->start();

    load();
}

void sobre::load()
{
    center(this);
    sendStackingRequest(this, InsertAfter::Topmost);
    m_image1->setPixmap(m_image3->pixmap());
    show();
    if (m_shared.AboutSeen == 0) {
        setCursor(Qt::WaitCursor);
        m_command1->hide();
    } else {
        setCursor(Qt::ArrowCursor);
        m_command1->show();
        m_command1->setFocus();
        m_timer1->stop();
    }
}

// load() runs only from the constructor, so a window that is shown again after serving as splash
// needs this call to get its button and pointer. Repeating it on a window already in the About
// form changes nothing but the focus.
void sobre::setAboutForm()
{
    m_timer1->stop();
    setCursor(Qt::ArrowCursor);
    m_command1->setEnabled(true);
    m_command1->show();
    m_command1->setFocus();
}

void sobre::startUpTimeUp()
{
    // The connected slot runs before emit returns, so the main menu is shown before the splash
    // closes.
    emit showMainMenu();
    close();
}

void sobre::advanceLogo()
{
    // By identity of the picture: each tick moves one frame on, 1, 2, 3, 1.
    const qint64 shown = m_image1->pixmap().cacheKey();
    if (shown == m_image3->pixmap().cacheKey())
        m_image1->setPixmap(m_image4->pixmap());
    else if (shown == m_image4->pixmap().cacheKey())
        m_image1->setPixmap(m_image5->pixmap());
    else if (shown == m_image5->pixmap().cacheKey())
        m_image1->setPixmap(m_image3->pixmap());
}

void sobre::moreInformation()
{
    // The start-up delay waits while the message is open: the splash must
    // not close, and take the message with it, under the learner's eyes.
    const bool starting = m_timer1->isActive();
    // Opened 300 ms into the 800 ms, the message leaves about 500 ms for the splash afterwards. An
    // overdue timer gives 0 and fires as soon as the event loop runs again.
    const int remaining = starting ? qMax(0, m_timer1->remainingTime()) : 0;
    m_timer1->stop();
    m_services.dialogs.message(this, QMessageBox::Information, QStringLiteral("About Zimbo!"),
                               informationMessage());
    // In the About form Timer1 was not active, so it stays stopped and the window remains open.
    if (starting)
        m_timer1->start(remaining);
}

QString sobre::informationMessage()
{
    const QString indent(5, u' ');
    const QString paragraph1 =
        indent +
        QStringLiteral("This program is the first (trial) version of a component of a complex "
                       "multimedia software package which is being developed at the moment on "
                       "the basis of") +
        u' ' + fromSetting(product::BookAuthors) + QStringLiteral("'s book: ") +
        fromSetting(product::BookTitle) + QStringLiteral(" (") + fromSetting(product::BookDetails) +
        QStringLiteral(").");
    // The address replaces the %1 of this paragraph only; a percent sign in the other product
    // texts passes through unchanged.
    const QString paragraph2 =
        indent + fromSetting(product::InfoParagraph2).arg(fromSetting(product::WebAddress));
    // This literal carries its own five spaces, so indent is not added as in the other two
    // paragraphs.
    const QString paragraph3 =
        QStringLiteral("     If you have any remark or suggestion, or you just want to let us know "
                       "you are using the program, please contact me:  ");
    const QString contact = QString(49, u' ') + fromSetting(product::ContactEmail);
    return paragraph1 + Gap + Gap + paragraph2 + Gap + Gap + paragraph3 + Gap + contact;
}

void sobre::closeEvent(QCloseEvent* event)
{
    // Set on every close, whether by the timer or by the button.
    m_shared.AboutSeen = 1;
    Form::closeEvent(event);
}
