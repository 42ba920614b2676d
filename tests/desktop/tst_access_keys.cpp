#include "core/common/interface_language.h"
#include "program_run.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

// Every control of a window that the learner can reach has an access key of
// its own: Alt and the underlined letter presses that control and no other,
// in every state the window can show (Start and Restart, with and without
// Plus, before, during and after a run).
class TstAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    // The language of the test's environment (LANGUAGE), as the program
    // chooses it.
    void initTestCase() { installTranslations(*QCoreApplication::instance()); }
    // No test leaves a window open for the next.
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void oneControlPerKey_data();
    void oneControlPerKey();
    void charKeyLeavesRunAlone();
};

namespace {

using ByKey = QMap<QString, QStringList>;

void addCaption(ByKey& byKey, const QString& caption)
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty())
        byKey[key.toString(QKeySequence::PortableText)].append(caption);
}

// The captions by access key of each place where the keys must differ: the
// window (its buttons and the titles of its menus), and each of its menus
// while it is open (the menu's items).
QList<ByKey> keyGroups(QWidget* window)
{
    QList<ByKey> groups(1);
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window))
            addCaption(groups[0], button->text());
    }
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* title : main->menuBar()->actions()) {
            addCaption(groups[0], title->text());
            if (!title->menu())
                continue;
            ByKey items;
            // Hidden items too: Speak shows once a voice is there.
            for (QAction* item : title->menu()->actions())
                addCaption(items, item->text());
            groups.append(items);
        }
    }
    return groups;
}

// The keys with two or more controls, with their captions; empty when
// every key has one control.
QString clashes(QWidget* window)
{
    QStringList found;
    for (const ByKey& byKey : keyGroups(window)) {
        for (auto it = byKey.begin(); it != byKey.end(); ++it) {
            if (it.value().size() > 1)
                found.append(it.key() + QStringLiteral(": ") +
                             it.value().join(QStringLiteral(", ")));
        }
    }
    return found.join(QStringLiteral("; "));
}

// Answers every item of the run on display with its solution.
int answerAll(ProgramRun& run, const char* window)
{
    auto* next = run.control<QPushButton>(window, "Command2");
    auto* answer = run.control<QTextEdit>(window, "Text1");
    int shown = 0;
    while (next && answer && next->isEnabled() && shown < 200) {
        ++shown;
        const QString solution = run.solution(window);
        answer->setPlainText(QLatin1String(window) == QLatin1String("h09d1")
                                 ? QLatin1Char(' ') + solution
                                 : solution);
        QTest::keyClick(answer, Qt::Key_Return);
    }
    return shown;
}

} // namespace

void TstAccessKeys::oneControlPerKey_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("plus");
    QTest::addRow("main menu") << "alap" << QString() << false;
    QTest::addRow("About window") << "sobre" << QString() << false;
    QTest::addRow("drill window, 1c") << "h09d1"
                                      << "AniButton4" << false;
    QTest::addRow("drill window, 1a-c") << "h09d1"
                                        << "AniButton3" << false;
    QTest::addRow("drill window, 2 with Plus") << "h09d1"
                                               << "AniPushButton3" << true;
    QTest::addRow("drill window, 2") << "h09d1"
                                     << "AniPushButton3" << false;
    QTest::addRow("rewrite window") << "h09d4"
                                    << "AniPushButton2" << false;
    QTest::addRow("rewrite window with Plus") << "h09d4"
                                              << "AniPushButton2" << true;
}

void TstAccessKeys::oneControlPerKey()
{
    QFETCH(QString, window);
    QFETCH(QString, opener);
    QFETCH(bool, plus);
    ProgramRun run;
    run.program.shared().aboutSeen = true;
    run.showMainMenu();
    const QByteArray name = window.toLatin1();
    if (window == QLatin1String("sobre"))
        run.program.showAbout();
    else if (!opener.isEmpty())
        run.click("alap", qPrintable(opener));
    QWidget* shown = run.window(name.constData());
    QVERIFY(shown);
    QVERIFY2(clashes(shown).isEmpty(), qPrintable(clashes(shown)));
    if (opener.isEmpty())
        return;

    if (plus)
        run.click(name.constData(), window == QLatin1String("h09d1") ? "Command9" : "Plus");
    QVERIFY2(clashes(shown).isEmpty(),
             qPrintable(QStringLiteral("before Start: ") + clashes(shown)));
    run.click(name.constData(), "Command1"); // Start
    QVERIFY2(clashes(shown).isEmpty(),
             qPrintable(QStringLiteral("during a run: ") + clashes(shown)));
    if (window == QLatin1String("h09d4") || opener == QLatin1String("AniPushButton3")) {
        QVERIFY(answerAll(run, name.constData()) > 0);
        QCOMPARE(run.control<QPushButton>(name.constData(), "Command1")->text(),
                 ProgramRun::restartCaption());
        QVERIFY2(clashes(shown).isEmpty(),
                 qPrintable(QStringLiteral("after a run: ") + clashes(shown)));
    }
}

// Alt and the key of Char (R in English) shows the table of the
// accented-letter keys in a run of 1a and leaves the run as it was; Alt+C
// still goes to exercise 1c.
void TstAccessKeys::charKeyLeavesRunAlone()
{
    ProgramRun run;
    run.showMainMenu();
    run.click("alap", "AniButton1"); // 1a
    QWidget* drill = run.window("h09d1");
    QVERIFY(drill);
    drill->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drill));
    run.click("h09d1", "Command1"); // Start
    auto* prompt = run.control<QLabel>("h09d1", "Label8");
    const QString word = prompt->text();
    QVERIFY(!word.isEmpty());

    const QKeySequence charKey =
        QKeySequence::mnemonic(run.control<QPushButton>("h09d1", "Command11")->text());
    QCOMPARE(charKey.count(), 1);
    QTest::keyClick(drill, charKey[0].key(), charKey[0].keyboardModifiers());
    QTRY_VERIFY(run.control<QLabel>("h09d1", "Label6")->isVisible());
    QCOMPARE(prompt->text(), word);
    QCOMPARE(run.program.shared().exercise, Exercise::Nouns1a);

    QTest::keyClick(drill, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(run.program.shared().exercise, Exercise::Nouns1c);
}

QTEST_MAIN(TstAccessKeys)
#include "tst_access_keys.moc"
