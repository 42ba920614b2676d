#include "ui/shell/about_window.h"

#include "core/common/shared_state.h"
#include "ui/common/fonts.h"
#include "ui/common/placement.h"
#include "ui/common/services.h"
#include "ui/common/window_id.h"
#include "ui/shell/bevel_panel.h"
#include "ui/shell/picture_button.h"
#include "ui/shell/product.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

const QColor LightGrey(192, 192, 192);

QTimer* makeTimer(QObject* parent, const char* name, std::chrono::milliseconds interval)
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

QString fromSetting(const char* text)
{
    return QString::fromUtf8(text);
}

// The two texts of the product settings that are prose: the builder's own
// wording where given, else the program's, in the interface's language.
QString bookDetails()
{
    if (*product::BookDetails)
        return fromSetting(product::BookDetails);
    //: What the course book is: its kind, publisher, city and years, in
    //: parentheses after its title.
    return AboutWindow::tr(
        "a textbook of Hungarian for foreigners, Example Press, Budapest, 1990-1996");
}

QString infoParagraph2()
{
    if (*product::InfoParagraph2)
        return fromSetting(product::InfoParagraph2);
    //: The About window's information, paragraph 2; %1 is the web address.
    return AboutWindow::tr("The complete package, with further lessons, exercises and "
                           "recordings, will be published step by step; news about it can be "
                           "found at %1");
}

} // namespace

AboutWindow::AboutWindow(SharedState& shared, const Services& services, QWidget* parent)
    : Form(parent), m_shared(shared), m_services(services)
{
    setObjectName(windowObjectName(WindowId::About));
    // A title bar without system menu, minimise, maximise or close controls.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("  ") + tr("About Zimbo!"));
    setClientSize(5445, 3405);
    setBackground(LightGrey);
    setCursor(Qt::WaitCursor);

    auto* outerPanel =
        new BevelPanel(client(), "SSPanel1", QString(), twipsRect(120, 120, 5175, 3135));
    outerPanel->setColours(Qt::black, LightGrey);

    auto* titlePanel = new BevelPanel(outerPanel, "SSPanel2", QStringLiteral("Z I M B O !"),
                                      twipsRect(1200, 480, 2655, 495));
    titlePanel->setFont(formFont(Face::TimesNewRoman, 18));
    // The letter-spaced title, as a word: a screen reader would spell it out.
    titlePanel->setAccessibleName(QStringLiteral("Zimbo!"));
    titlePanel->setColours(Qt::black, LightGrey);

    m_logo = makePicture(outerPanel, "Image1", twipsRect(4560, 120, 495, 495), true);
    //: The program's animated logo.
    m_logo->setAccessibleName(tr("Logo"));

    makeText(outerPanel, "Label5",
             //: The course's subtitle: Hungarian first, then the same in the
             //: interface's language. In Hungarian, the Hungarian alone.
             tr("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
             // A little wider than laid out (3135), about its centre: the
             // substitute face sets the second line 4 pixels wider.
             twipsRect(1020, 960, 3255, 615), formFont(Face::TimesNewRoman, 12, Weight::Regular),
             Qt::AlignHCenter);
    makeText(outerPanel, "Label1",
             //: %1: the title of the course book.
             tr("On the basis of the book: %1").arg(fromSetting(product::BookTitle)) +
                 QStringLiteral("  "),
             twipsRect(360, 1680, 3975, 255),
             formFont(Face::TimesNewRoman, 9, Weight::Regular, Slant::Italic), Qt::AlignLeft);
    makeText(outerPanel, "Label4", fromSetting(product::CreditLine),
             twipsRect(360, 2040, 1455, 615), formFont(Face::TimesNewRoman, 9, Weight::Regular),
             Qt::AlignLeft);

    m_moreInformation = new PictureButton(outerPanel, "Image2", twipsRect(4680, 2640, 360, 360),
                                          tr("More information"));
    m_moreInformation->setPicture(QPixmap(QStringLiteral(":/pictures/notepad.xpm")));
    connect(m_moreInformation, &PictureButton::clicked, this, &AboutWindow::moreInformation);

    makeText(outerPanel, "Label6", tr("For more information click here:"),
             twipsRect(1920, 2760, 2775, 255),
             formFont(Face::TimesNewRoman, 9.75, Weight::Regular, Slant::Italic), Qt::AlignLeft);

    m_okButton = makeButton(client(), "Command1", tr("&OK"), twipsRect(360, 2760, 855, 375),
                            formFont(Face::MsSansSerif, 9.75));
    QPalette okPalette = m_okButton->palette();
    okPalette.setColor(QPalette::Button, LightGrey);
    m_okButton->setPalette(okPalette);
    m_okButton->raise();
    m_okButton->hide();
    connect(m_okButton, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(m_okButton, m_moreInformation);

    for (std::size_t frame = 0; frame < m_logoFrames.size(); ++frame)
        m_logoFrames[frame] = QPixmap(QStringLiteral(":/pictures/logo%1.xpm").arg(frame + 1));

    m_startUpTimer = makeTimer(this, "Timer1", SplashTime);
    connect(m_startUpTimer, &QTimer::timeout, this, &AboutWindow::startUpTimeUp);
    m_logoTimer = makeTimer(this, "Timer2", LogoFrameTime);
    connect(m_logoTimer, &QTimer::timeout, this, &AboutWindow::advanceLogo);
    m_startUpTimer->start();
    m_logoTimer->start();

    load();
}

void AboutWindow::load()
{
    center(this);
    setOnTop(this, true);
    m_logo->setPixmap(m_logoFrames[m_logoFrame]);
    if (!m_shared.aboutSeen) {
        setCursor(Qt::WaitCursor);
        m_okButton->hide();
    } else {
        setCursor(Qt::ArrowCursor);
        m_okButton->show();
        m_okButton->setFocus();
        m_startUpTimer->stop();
    }
}

void AboutWindow::setAboutForm()
{
    m_startUpTimer->stop();
    setCursor(Qt::ArrowCursor);
    m_okButton->setEnabled(true);
    m_okButton->show();
    m_okButton->setFocus();
}

void AboutWindow::startUpTimeUp()
{
    emit showMainMenu();
    close();
}

void AboutWindow::advanceLogo()
{
    // Each tick moves one frame on: 1, 2, 3, 1.
    m_logoFrame = (m_logoFrame + 1) % m_logoFrames.size();
    m_logo->setPixmap(m_logoFrames[m_logoFrame]);
}

void AboutWindow::moreInformation()
{
    // The start-up delay waits while the message is open: the splash must
    // not close, and take the message with it, under the learner's eyes.
    const bool starting = m_startUpTimer->isActive();
    const int remaining = starting ? qMax(0, m_startUpTimer->remainingTime()) : 0;
    m_startUpTimer->stop();
    // A window closed under its box (by a tool, or with the program) stays
    // closed, and its timer with it.
    m_services.dialogs.message(this, QMessageBox::Information, tr("About Zimbo!"),
                               informationMessage(), [this, starting, remaining] {
                                   if (starting)
                                       m_startUpTimer->start(remaining);
                               });
}

QString AboutWindow::informationMessage()
{
    const QString indent(5, u' ');
    //: The About window's information, paragraph 1. %1: the authors of the
    //: course book, %2: its title, %3: what it is (its publisher, city and
    //: years).
    const QString paragraph1 =
        indent + tr("This program is the first (trial) version of a component of a complex "
                    "multimedia software package which is being developed at the moment on the "
                    "basis of %1's book: %2 (%3).")
                     .arg(bookAuthors(fromSetting(product::BookAuthors)),
                          fromSetting(product::BookTitle), bookDetails());
    const QString paragraph2 = indent + infoParagraph2().arg(fromSetting(product::WebAddress));
    const QString paragraph3 =
        indent +
        tr("If you have any remark or suggestion, or you just want to let us know you "
           "are using the program, please contact me:") +
        QStringLiteral("  ");
    const QString contact = QString(49, u' ') + fromSetting(product::ContactEmail);
    return paragraph1 + Gap + Gap + paragraph2 + Gap + Gap + paragraph3 + Gap + contact;
}

QString AboutWindow::bookAuthors(const QString& setting)
{
    QStringList names;
    for (const QString& name : setting.split(u';')) {
        if (!name.trimmed().isEmpty())
            names.append(name.trimmed());
    }
    if (names.isEmpty())
        return {};
    QString joined = names.takeFirst();
    while (names.size() > 1) {
        //: Joins the names of the course book's authors but the last: %1 the
        //: names before, %2 the next name ("A. Szerző, B. Szerző").
        joined = tr("%1, %2").arg(joined, names.takeFirst());
    }
    if (!names.isEmpty()) {
        //: Joins the last of the course book's authors to the names before
        //: it: %1 the names before, %2 the last name ("A. Szerző and
        //: B. Szerző").
        joined = tr("%1 and %2").arg(joined, names.takeFirst());
    }
    return joined;
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
    // The splash closed by the learner (its title bar, Alt+F4) does what its
    // time does: the main menu comes, then the splash goes.
    if (event->spontaneous() && !m_shared.aboutSeen) {
        event->ignore();
        m_startUpTimer->stop();
        QMetaObject::invokeMethod(this, &AboutWindow::startUpTimeUp, Qt::QueuedConnection);
        return;
    }
    m_shared.aboutSeen = true;
    Form::closeEvent(event);
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the About window as OK does, the usual key of a window
    // that only informs.
    if (event->key() == Qt::Key_Escape && m_okButton->isVisible()) {
        m_okButton->click();
        return;
    }
    Form::keyPressEvent(event);
}
