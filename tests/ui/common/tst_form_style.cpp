#include "support/window_fixture.h"
#include "ui/common/form.h"
#include "ui/common/form_style.h"
#include "ui/shell/picture_button.h"
#include "ui/shell/picture_caption_button.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTest>

// The focus mark of the program's style: the button that Enter or Space
// presses shows it, whatever kind of button it is, on the teal of the
// exercise windows and the grey of the others, and at any scale factor.
class TstFormStyle : public QObject
{
    Q_OBJECT

private slots:
    // No test leaves a window open for the next.
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void initTestCase() { QApplication::setStyle(new FormStyle); }
    void focusedButtonIsMarked_data();
    void focusedButtonIsMarked();
};

namespace {

// The window drawn as the screen would show it at the scale factor.
QImage drawn(QWidget* window, qreal scale)
{
    QImage image(window->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    window->render(&painter);
    return image;
}

struct Changed
{
    int black = 0;
    int white = 0;
};

// The pixels of the button's box that the focus turned black or white.
Changed changedInside(const QImage& before, const QImage& after, const QRect& box, qreal scale)
{
    Changed changed;
    const QRect pixels(box.topLeft() * scale, box.size() * scale);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb now = after.pixel(x, y);
            if (now == before.pixel(x, y))
                continue;
            changed.black += qGray(now) < 40;
            changed.white += qGray(now) > 215;
        }
    }
    return changed;
}

} // namespace

void TstFormStyle::focusedButtonIsMarked_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<qreal>("scale");
    const QColor teal(0, 128, 128);
    const QColor grey(192, 192, 192);
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        for (const char* kind :
             {"command button", "default button", "picture button with caption", "picture"}) {
            for (const auto& [background, name] : {std::pair{teal, "teal"}, {grey, "grey"}}) {
                QTest::addRow("%s on %s, scale %.1f", kind, name, scale)
                    << QString::fromLatin1(kind) << background << scale;
            }
        }
    }
}

void TstFormStyle::focusedButtonIsMarked()
{
    QFETCH(QString, kind);
    QFETCH(QColor, background);
    QFETCH(qreal, scale);

    Form window;
    window.setClientSize(3600, 1500);
    window.setBackground(background);
    QAbstractButton* button = nullptr;
    const QRect place = twipsRect(360, 360, 1215, 510);
    if (kind == QLatin1String("picture")) {
        auto* picture = new PictureButton(window.client(), "Image2", place, QStringLiteral("Logo"));
        QPixmap notepad(QStringLiteral(":/pictures/notepad.xpm"));
        QVERIFY(!notepad.isNull());
        picture->setPicture(notepad);
        button = picture;
    } else if (kind == QLatin1String("picture button with caption")) {
        auto* picture = new PictureCaptionButton(window.client(), "AniButton1",
                                                 QStringLiteral("1&a"), place, QFont());
        picture->setPicture(QPixmap(QStringLiteral(":/pictures/book.xpm")));
        button = picture;
    } else {
        auto* command =
            makeButton(window.client(), "Command1", QStringLiteral("&Start"), place, QFont());
        command->setDefault(kind == QLatin1String("default button"));
        button = command;
    }
    auto* other = makeButton(window.client(), "Command2", QStringLiteral("&Help"),
                             twipsRect(1800, 360, 1215, 510), QFont());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The focus comes by a mouse click: the mark shows all the same.
    other->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(other->hasFocus());
    const QImage unfocused = drawn(&window, scale);
    button->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(button->hasFocus());
    const QImage focused = drawn(&window, scale);

    const QRect box(button->mapTo(&window, QPoint()), button->size());
    const Changed changed = changedInside(unfocused, focused, box, scale);
    // Dots all round a frame at least 15 x 10 pixels of the layout (the
    // caption of a picture button is that small): over 24 of each colour,
    // scaled.
    const int least = int(24 * scale);
    QVERIFY2(
        changed.black >= least && changed.white >= least,
        qPrintable(QStringLiteral("%1 black, %2 white").arg(changed.black).arg(changed.white)));
    // The button that lost the focus lost its mark.
    const QRect otherBox(other->mapTo(&window, QPoint()), other->size());
    const Changed lost = changedInside(focused, unfocused, otherBox, scale);
    QVERIFY(lost.black >= least && lost.white >= least);
}

QTEST_MAIN(TstFormStyle)
#include "tst_form_style.moc"
