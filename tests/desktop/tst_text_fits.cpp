// Every text of every window fits its control at the program's fonts: no
// caption, label or one-line box cuts a letter off. The windows are driven
// through every state in which their texts change (each item of each
// exercise, both stories, the completed runs), and run once per screen scale
// factor (QT_SCALE_FACTOR, set by the test's environment).

#include "core/common/interface_language.h"
#include "core/progress/item_key.h"
#include "core/progress/progress_store.h"
#include "program_run.h"
#include "support/progress_fixture.h"
#include "support/window_fixture.h"
#include "ui/common/fonts.h"
#include "ui/common/form.h"
#include "ui/common/form_style.h"
#include "ui/common/text_box.h"
#include "ui/progress/progress_window.h"
#include "ui/shell/picture_caption_button.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

namespace {

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QString tooSmall(const QString& text, const QSize& needed, const QSize& room)
{
    return QStringLiteral("\"%1\" needs %2 px, has %3").arg(text, sizeText(needed), sizeText(room));
}

// Where a plain-text label draws its text, as the label itself works it out:
// inside its frame and margin and, when it has a frame and no indent of its
// own, half an "x" in from each side its text is aligned to.
QRect labelTextRect(const QLabel* label)
{
    const int margin = label->margin();
    QRect rect = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align =
            QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + indent);
        if (align & Qt::AlignRight)
            rect.setRight(rect.right() - indent);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + indent);
        if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - indent);
    }
    return rect;
}

QString labelMisfit(const QLabel* label)
{
    if (label->text().isEmpty())
        return QString();
    const QRect room = labelTextRect(label);
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    if (room.contains(needed))
        return QString();
    return tooSmall(label->text(), needed.size(), room.size());
}

// A push button of the style: the caption with its access key, plus the
// style's margins and frame around it. The margins are taken from the style
// for a button without caption, since a style may also give a captioned
// button a least width, which is a matter of looks and not of room.
QString buttonMisfit(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    const QSize margins =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(), button);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const QSize needed = text + margins;
    if (needed.width() <= button->width() && needed.height() <= button->height())
        return QString();
    return tooSmall(button->text(), needed, button->size());
}

// The picture button draws its caption in the room beside the picture.
QString pictureButtonMisfit(const PictureCaptionButton* button)
{
    const QRect room = button->captionRect();
    const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return QString();
    return tooSmall(button->text(), needed, room.size());
}

// A box shows all of the text the program puts in it only if the text takes
// no more than the box: a box one line high keeps its text on that line and
// scrolls sideways to the rest, and a taller box without a scroll bar wraps
// the text into lines it has no way to reach.
QString boxMisfit(QTextEdit* box)
{
    if (box->toPlainText().isEmpty() || box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return QString();
    QTextDocument* document = box->document();
    const QSizeF size = document->documentLayout()->documentSize();
    if (box->lineWrapMode() == QTextEdit::NoWrap) {
        const qreal textWidth = document->idealWidth();
        if (textWidth <= box->viewport()->width())
            return QString();
        return tooSmall(box->toPlainText(), QSize(qCeil(textWidth), qCeil(size.height())),
                        box->viewport()->size());
    }
    // The document's margin may be cut at the bottom; its text may not.
    const qreal textBottom = size.height() - document->documentMargin();
    if (textBottom <= box->viewport()->height())
        return QString();
    return tooSmall(box->toPlainText(), QSize(qCeil(size.width()), qCeil(textBottom)),
                    box->viewport()->size());
}

// Why each control of the window with a text does not show all of it.
QStringList misfits(const QWidget* window)
{
    QStringList found;
    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        QString why;
        if (auto* pictureButton = qobject_cast<PictureCaptionButton*>(control))
            why = pictureButtonMisfit(pictureButton);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            why = buttonMisfit(button);
        else if (auto* label = qobject_cast<QLabel*>(control))
            why = labelMisfit(label);
        else if (auto* box = qobject_cast<QTextEdit*>(control))
            why = boxMisfit(box);
        if (!why.isEmpty())
            found.append(window->objectName() + QLatin1Char('.') + control->objectName() +
                         QStringLiteral(": ") + why);
    }
    return found;
}

// Collects what does not fit over a whole run, each once.
class FitLog
{
public:
    void check(const QWidget* window)
    {
        if (!window) {
            QTest::qFail("the window is not open", __FILE__, __LINE__);
            return;
        }
        ++m_checks;
        for (const QString& problem : misfits(window)) {
            if (!m_seen.contains(problem)) {
                m_seen.insert(problem);
                m_problems.append(problem);
            }
        }
    }
    int checks() const { return m_checks; }
    QString report() const { return m_problems.join(QLatin1Char('\n')); }
    bool allFit() const { return m_problems.isEmpty(); }

private:
    QSet<QString> m_seen;
    QStringList m_problems;
    int m_checks = 0;
};

} // namespace

class TstTextFits : public QObject
{
    Q_OBJECT

private slots:
    // No test leaves a window open for the next.
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    // The program's own look, whose margins the captions must fit in, and
    // the language of the test's environment (LANGUAGE), as the program
    // chooses it.
    void initTestCase()
    {
        QApplication::setStyle(new FormStyle);
        installTranslations(*QCoreApplication::instance());
    }

    void tooSmallControlsAreFound_data();
    void tooSmallControlsAreFound();
    void scaleFactorIsApplied();
    void substitutesAreInstalled_data();
    void substitutesAreInstalled();

    void shellWindows();
    void drillWindow_data();
    void drillWindow();
    void rewriteWindow_data();
    void rewriteWindow();
    void progressWindows();
};

void TstTextFits::tooSmallControlsAreFound_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("tooSmall");
    QTest::addRow("label, too narrow") << "label"
                                       << "Go to exercise:" << QSize(60, 25);
    QTest::addRow("framed label, too low") << "framed label"
                                           << "  kert" << QSize(175, 17);
    QTest::addRow("wrapping label, too low")
        << "wrapping label"
        << "If you want to practise with an extended variant" << QSize(120, 40);
    QTest::addRow("button, too narrow") << "button"
                                        << "So&lution" << QSize(60, 33);
    QTest::addRow("picture button, too narrow") << "picture button"
                                                << "&1a-c" << QSize(70, 34);
    QTest::addRow("one-line box, too narrow") << "box"
                                              << "Pontosan akarok az irodaba" << QSize(120, 27);
}

// The measurement itself: a control too small for its text is named, the
// same control large enough is not.
void TstTextFits::tooSmallControlsAreFound()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QSize, tooSmall);
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    QWidget* control = nullptr;
    const QRect place(QPoint(0, 0), tooSmall);
    const QFont font = formFont(Face::MsSansSerif, 12);
    if (kind.endsWith(QLatin1String("label"))) {
        QLabel* label = makeLabel(&window, "Label", text, place, font, Qt::AlignHCenter);
        label->setWordWrap(kind == QLatin1String("wrapping label"));
        if (kind == QLatin1String("framed label"))
            setSingleBorder(label);
        control = label;
    } else if (kind == QLatin1String("button")) {
        control = makeButton(&window, "Button", text, place, font);
    } else if (kind == QLatin1String("picture button")) {
        auto* button = new PictureCaptionButton(&window, "Button", text, place, font);
        button->setPicture(QPixmap(QStringLiteral(":/pictures/book.xpm")));
        control = button;
    } else {
        auto* box = new TextBox(&window, "Box", place, font);
        box->setText(text);
        control = box;
    }
    window.resize(600, 300);
    window.show();
    const QStringList found = misfits(&window);
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.first().startsWith(QStringLiteral("window.") + control->objectName()),
             qPrintable(found.first()));
    control->resize(500, 200);
    QCOMPARE(misfits(&window), QStringList());
}

void TstTextFits::scaleFactorIsApplied()
{
    // Under QT_SCALE_FACTOR the windows keep their size in device-independent
    // pixels and are drawn with that many device pixels to each.
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    ProgramRun run;
    QWidget* menu = run.showMainMenu();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QCOMPARE(menu->devicePixelRatioF(), factor);
    QCOMPARE(run.control("alap", "Command1")->geometry(), twipsRect(2280, 5880, 1215, 495));
}

void TstTextFits::substitutesAreInstalled_data()
{
    QTest::addColumn<Face>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addRow("MS Sans Serif") << Face::MsSansSerif << true << false;
    QTest::addRow("MS Serif") << Face::MsSerif << true << false;
    QTest::addRow("Arial") << Face::Arial << true << false;
    QTest::addRow("Times New Roman") << Face::TimesNewRoman << true << false;
    QTest::addRow("Times New Roman, plain") << Face::TimesNewRoman << false << false;
    QTest::addRow("Times New Roman, italic") << Face::TimesNewRoman << false << true;
}

// The measurements below mean something only with the faces of the font
// table: the first face named for each old face is there, in its weight and
// slant, and shows the Hungarian letters.
void TstTextFits::substitutesAreInstalled()
{
    QFETCH(Face, face);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    const QFont font = formFont(face, 12, bold ? Weight::Bold : Weight::Regular,
                                italic ? Slant::Italic : Slant::Upright);
    const QFontInfo used(font);
    QCOMPARE(used.family(), font.families().value(0));
    QCOMPARE(used.bold(), bold);
    QCOMPARE(used.italic(), italic);
    const QFontMetrics metrics(font);
    for (const QChar letter : QStringLiteral("\u00e1\u00e9\u00ed\u00f3\u00f6\u0151\u00fa\u00fc"
                                             "\u0171\u00c1\u00c9\u00cd\u00d3\u00d6\u0150\u00da"
                                             "\u00dc\u0170"))
        QVERIFY2(metrics.inFont(letter), qPrintable(QString(letter)));
}

void TstTextFits::shellWindows()
{
    FitLog log;
    ProgramRun run;
    run.program.start();
    log.check(run.window("sobre")); // the splash
    QWidget* menu = run.showMainMenu();
    log.check(menu);
    log.check(run.window("hatter"));
    menu->findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();
    QVERIFY(run.control("sobre", "Command1")->isVisible());
    log.check(run.window("sobre")); // the About window, with its OK button
    QVERIFY2(log.allFit(), qPrintable(log.report()));
}

void TstTextFits::drillWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("items");
    QTest::addRow("AniButton1 (1a)") << "AniButton1" << 155;
    QTest::addRow("AniPushButton1 (1b)") << "AniPushButton1" << 155;
    QTest::addRow("AniButton4 (1c)") << "AniButton4" << 155;
    QTest::addRow("AniButton3 (1a-c)") << "AniButton3" << 155;
    QTest::addRow("AniPushButton3 (2)") << "AniPushButton3" << 74;
}

// The drill window as the main menu opens it, then a whole run of the
// extended pool, which holds every item of the exercise: each item on
// display and with its answer typed, and the completed run.
void TstTextFits::drillWindow()
{
    QFETCH(QString, button);
    QFETCH(int, items);
    FitLog log;
    ProgramRun run;
    run.showMainMenu();
    run.click("alap", qPrintable(button));
    log.check(run.window("h09d1"));

    run.click("h09d1", "Command9"); // Plus
    run.click("h09d1", "Command1"); // Start
    auto* next = run.control<QPushButton>("h09d1", "Command2");
    auto* answer = run.control<QTextEdit>("h09d1", "Text1");
    QVERIFY(next && answer);
    int shown = 0;
    while (next->isEnabled() && shown <= items) {
        ++shown;
        log.check(run.window("h09d1"));
        answer->setPlainText(QLatin1Char(' ') + run.solution("h09d1"));
        log.check(run.window("h09d1"));
        QTest::keyClick(answer, Qt::Key_Return);
    }
    QCOMPARE(shown, items);
    QCOMPARE(run.control<QPushButton>("h09d1", "Command1")->text(), ProgramRun::restartCaption());
    log.check(run.window("h09d1"));
    QVERIFY2(log.allFit(), qPrintable(log.report()));
}

void TstTextFits::rewriteWindow_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("firstPerson");
    QTest::addRow("third person, opened from the main menu") << "alap"
                                                             << "AniPushButton2" << false;
    QTest::addRow("first person, opened from the drill window") << "h09d1"
                                                                << "Command15" << true;
}

// The rewrite window as it is opened, then a whole run of the story: each
// sentence on display and with its answer typed, and the completed run.
void TstTextFits::rewriteWindow()
{
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(bool, firstPerson);
    FitLog log;
    ProgramRun run;
    run.showMainMenu();
    if (from == QLatin1String("h09d1"))
        run.click("alap", "AniButton1");
    run.click(qPrintable(from), qPrintable(button));
    log.check(run.window("h09d4"));

    if (firstPerson)
        run.click("h09d4", "Plus");
    run.click("h09d4", "Command1"); // Start
    auto* next = run.control<QPushButton>("h09d4", "Command2");
    auto* answer = run.control<QTextEdit>("h09d4", "Text1");
    QVERIFY(next && answer);
    int shown = 0;
    while (next->isEnabled() && shown <= 12) {
        ++shown;
        log.check(run.window("h09d4"));
        answer->setPlainText(run.solution("h09d4"));
        log.check(run.window("h09d4"));
        QTest::keyClick(answer, Qt::Key_Return);
    }
    QCOMPARE(shown, 12);
    QCOMPARE(run.control<QPushButton>("h09d4", "Command1")->text(), ProgramRun::restartCaption());
    log.check(run.window("h09d4"));
    QVERIFY2(log.allFit(), qPrintable(log.report()));
}

// The main menu with a Review count of three digits, and the Progress window
// with every kind of mistake, each with its count and, for the drill's
// kinds, its "practise" button.
void TstTextFits::progressWindows()
{
    FitLog log;
    ProgressFixture fixture;
    ProgramRun run;
    fixture.prepare(run.program.progress());
    QVERIFY(ProgressFixture::openAndWait(run.program.progress()));
    ProgressStore* store = run.program.progress().store();
    QVERIFY(store);
    const QStringList nouns = exerciseItemKeys(Exercise::Nouns1aToC).mid(0, 120);
    for (const QString& key : nouns)
        QVERIFY(
            store->record(ProgressFixture::answer(key, Outcome::Wrong, {}, Exercise::Nouns1aToC)));
    const QString story = exerciseItemKeys(Exercise::Story4).first();
    for (int kind = 0; kind < MistakeKindCount; ++kind) {
        const auto mistake = MistakeKind(kind);
        const bool ofTheStory = mistake >= MistakeKind::AkarMissing;
        QVERIFY(store->record(
            ProgressFixture::answer(ofTheStory ? story : nouns.at(kind), Outcome::Wrong, {mistake},
                                    ofTheStory ? Exercise::Story4 : Exercise::Nouns1aToC)));
    }
    fixture.clock.advanceDays(1);
    log.check(run.showMainMenu());
    QCOMPARE(run.control<QPushButton>("alap", "cmdReview")->text(),
             QCoreApplication::translate("MainMenu", "&Review (%n due)", nullptr, 120));
    run.click("alap", "cmdProgress");
    ProgressWindow* window = run.program.progressWindow();
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^mistake_"))).size(),
             MistakeKindCount);
    log.check(window);
    window->close();
    QVERIFY2(log.allFit(), qPrintable(log.report()));
}

QTEST_MAIN(TstTextFits)
#include "tst_text_fits.moc"
