#include "core/drill/drill_state.h"
#include "core/rewrite/rewrite_state.h"
#include "support/window_fixture.h"
#include "ui/common/placement.h"
#include "ui/drill/drill_window.h"
#include "ui/rewrite/rewrite_window.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

// The "&Options" menu of the exercise windows: its On&Top item, in every
// window that has it (the two exercise windows, and a bare main window given
// the menu and the load's toggle, as the exercise windows are), its Listen
// item, and Escape out of it.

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

    static bool showActive(QMainWindow* window)
    {
        window->show();
        return QTest::qWaitForWindowActive(window);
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
    void listenItem_data();
    void listenItem();
    void escapeGivesTheKeyboardBack_data();
    void escapeGivesTheKeyboardBack();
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

namespace {

// The rows of the tests that need an exercise window.
void addExerciseWindowRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("drill window (h09d1)") << "drill";
    QTest::addRow("rewrite window (h09d4)") << "rewrite";
}

} // namespace

void TstOnTop::listenItem_data()
{
    addExerciseWindowRows();
}

// Ctrl+L can be found: an item of the Options menu that shows its shortcut,
// and the shortcut is that item.
void TstOnTop::listenItem()
{
    QFETCH(QString, kind);
    Openings openings;
    QPointer<QMainWindow> window = openings.open(kind);
    QVERIFY(openings.showActive(window));
    auto* options = window->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    QStringList items;
    for (QAction* item : options->actions())
        items.append(item->text());
    QCOMPARE(items, (QStringList{"On&Top", "&Speak", "&Listen"}));
    QAction* listen = options->actions().last();
    QCOMPARE(listen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    QSignalSpy triggered(listen, &QAction::triggered);
    QTest::keyClick(window->findChild<QWidget*>(QStringLiteral("Text1")), Qt::Key_L,
                    Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
    window->close();
    destroyClosed();
}

void TstOnTop::escapeGivesTheKeyboardBack_data()
{
    addExerciseWindowRows();
}

// Alt+O opens the Options menu; Escape closes it, and the learner is back in
// the answer box with the caret where it was: the next letters go there, not
// to the menu bar.
void TstOnTop::escapeGivesTheKeyboardBack()
{
    QFETCH(QString, kind);
    Openings openings;
    QPointer<QMainWindow> window = openings.open(kind);
    QVERIFY(openings.showActive(window));
    auto* answer = window->findChild<QTextEdit*>(QStringLiteral("Text1"));
    answer->setFocus();
    answer->setPlainText(QStringLiteral("abc"));
    QTextCursor caret = answer->textCursor();
    caret.setPosition(1);
    answer->setTextCursor(caret);

    QTest::keyClick(answer, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The offscreen platform hands the activation to the menu and not back,
    // as a window manager does: the window's own focus is what counts here.
    QTRY_COMPARE(window->focusWidget(), answer);
    QCOMPARE(answer->textCursor().position(), 1);
    QTest::keyClicks(window->focusWidget(), QStringLiteral("x"));
    QCOMPARE(answer->toPlainText(), QStringLiteral("axbc"));
    window->close();
    destroyClosed();
}

QTEST_MAIN(TstOnTop)
#include "tst_on_top.moc"
