#include "core/drill/drill_state.h"
#include "core/rewrite/rewrite_state.h"
#include "support/window_fixture.h"
#include "ui/common/placement.h"
#include "ui/drill/drill_window.h"
#include "ui/rewrite/rewrite_window.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

// The On&Top item of the "&Options" menu, in every window that has it: the
// two exercise windows, and a bare main window given the menu and the load's
// toggle, as the exercise windows are.

namespace {

bool topmost(const QMainWindow* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

bool released(const QMainWindow* window)
{
    return !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           !window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// The state the windows keep between openings, and the windows built on it.
struct Openings
{
    SharedState shared;
    DrillState drill;
    RewriteState rewrite;
    RecordingServices rec;

    QMainWindow* open(const QString& kind)
    {
        if (kind == QLatin1String("drill")) {
            shared.exercise = Exercise::Nouns1a;
            return new DrillWindow(shared, drill, rec.services);
        }
        if (kind == QLatin1String("rewrite")) {
            shared.exercise = Exercise::Story4;
            return new RewriteWindow(shared, rewrite, rec.services);
        }
        auto* window = new QMainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setCentralWidget(new QWidget);
        window->resize(300, 200);
        toggleOnTop(window, addOnTopMenu(window)); // as the load does
        return window;
    }
};

} // namespace

class TstOnTop : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void menuItem_data();
    void menuItem();
    void markClearBeforeTheLoad();
};

void TstOnTop::menuItem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("drill window (h09d1)") << "drill";
    QTest::addRow("rewrite window (h09d4)") << "rewrite";
    QTest::addRow("bare main window with the menu") << "bare";
}

// Each opening is topmost with the mark set; the item releases the window and
// makes it topmost again without moving, resizing, hiding or re-creating it;
// a window left released is topmost again at its next opening.
void TstOnTop::menuItem()
{
    QFETCH(QString, kind);
    Openings openings;
    for (int opening = 1; opening <= 2; ++opening) {
        QPointer<QMainWindow> window = openings.open(kind);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QCOMPARE(window->menuBar()->actions().first()->text(), QStringLiteral("&Options"));
        auto* item = window->findChild<QAction*>(QStringLiteral("mnuOntop"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("On&Top"));
        QVERIFY(item->isChecked());
        QVERIFY(topmost(window));
        const QRect place = window->geometry();
        const QWindow* handle = window->windowHandle();

        item->trigger(); // the learner's first choice releases the window
        QVERIFY(!item->isChecked());
        QVERIFY(released(window));
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(topmost(window));
        QCOMPARE(window->geometry(), place);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowHandle(), handle);

        item->trigger(); // left released for the next opening
        window->close();
        destroyClosed();
        QVERIFY(!window);
    }
}

void TstOnTop::markClearBeforeTheLoad()
{
    QMainWindow window;
    QAction* item = addOnTopMenu(&window);
    QCOMPARE(item->objectName(), QStringLiteral("mnuOntop"));
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
}

QTEST_MAIN(TstOnTop)
#include "tst_on_top.moc"
