// What a screen reader finds in the windows: every control reached through
// the accessibility tree with its name, the answer boxes describing the item
// on display, the person picture saying which person it shows, and message
// boxes exposing their text.

#include "program_run.h"
#include "support/window_fixture.h"
#include "ui/common/services.h"
#include "ui/shell/picture_button.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using Names = QHash<QString, QString>;

namespace {

// The controls of the window's design: the widgets it names, not the parts
// that the toolkit adds (viewports, scroll bars, the client area).
bool isDesignControl(const QObject* object)
{
    const QString name = object->objectName();
    return object->isWidgetType() && !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
           name != QLatin1String("client");
}

// Every interface below the node, as a screen reader walks the tree.
void walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& found)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        found.append(child);
        walk(child, found);
    }
}

QString shownCaption(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// Opens the window of a row of the tables below and returns it.
QWidget* openWindow(ProgramRun& run, const QString& window)
{
    if (window == QLatin1String("splash")) {
        run.program.start();
        return run.window("sobre");
    }
    QWidget* menu = run.showMainMenu();
    if (window == QLatin1String("About")) {
        menu->findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();
        return run.window("sobre");
    }
    if (window == QLatin1String("background"))
        return run.window("hatter");
    if (window == QLatin1String("drill window")) {
        run.click("alap", "AniButton3"); // 1a-c, with the person picture
        return run.window("h09d1");
    }
    if (window == QLatin1String("rewrite window")) {
        run.click("alap", "AniPushButton2");
        return run.window("h09d4");
    }
    return menu;
}

const QString Title = QStringLiteral("  Zimbo! 9. lecke");

} // namespace

class TstAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // No test leaves a window open for the next.
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void everyControlHasItsName_data();
    void everyControlHasItsName();

    void answerDescribesTheItem_data();
    void answerDescribesTheItem();
    void drillDescriptionFollowsTheRun();
    void rewriteDescriptionFollowsTheStory();

    void namesFollowTheCaptions_data();
    void namesFollowTheCaptions();

    void messageBoxIsReadWithItsText();

    void altAndAKeyTypesNothing();
    void switchLeavesTheFocusOnStart();
};

void TstAccessibility::everyControlHasItsName_data()
{
    QTest::addColumn<QString>("window");
    // The window's name: its caption, or the letter-spaced caption in words.
    QTest::addColumn<QString>("windowName");
    // The names of the boxes and pictures; buttons are named by their
    // captions, labels and panels by their texts, and pictures that only
    // hold a frame for another have no name.
    QTest::addColumn<Names>("named");
    const Names aboutWindow{{"SSPanel2", "Zimbo!"}, // shown as "Z I M B O !"
                            {"Image1", "Logo"},
                            {"Image2", "More information"}};
    QTest::addRow("splash") << "splash"
                            << "  About Zimbo!" << aboutWindow;
    QTest::addRow("About") << "About"
                           << "  About Zimbo!" << aboutWindow;
    QTest::addRow("main menu") << "main menu"
                               << "Zimbo! 9. Lecke" << Names{};
    QTest::addRow("background") << "background"
                                << "Zimbo!" << Names{};
    QTest::addRow("drill window") << "drill window"
                                  << "  Zimbo! 9. lecke: 1a-c."
                                  << Names{{"Text1", "Answer"},
                                           {"Text3", "Right answers"},
                                           {"Picture1", "Person"},
                                           {"Image4", ""}};
    QTest::addRow("rewrite window") << "rewrite window"
                                    << "  Zimbo! 9. lecke: 4."
                                    << Names{{"Text1", "Answer"},
                                             {"Text2", "Lead-in"},
                                             {"Text3", "Closing"},
                                             {"Text4", "Rewritten text"},
                                             {"Image1", "First person"}};
}

// Walks the window's accessibility tree and checks each control it meets;
// every control of the window must be met.
void TstAccessibility::everyControlHasItsName()
{
    QFETCH(QString, window);
    QFETCH(QString, windowName);
    QFETCH(Names, named);
    ProgramRun run;
    QWidget* shown = openWindow(run, window);
    QVERIFY(shown);

    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(root);
    QCOMPARE(root->text(QAccessible::Name), windowName);
    QList<QAccessibleInterface*> nodes;
    walk(root, nodes);

    QSet<QString> met;
    int menuItems = 0;
    for (QAccessibleInterface* node : std::as_const(nodes)) {
        QObject* object = node->object();
        const QString name = node->text(QAccessible::Name);
        if (auto* action = qobject_cast<QAction*>(object)) {
            QCOMPARE(name, shownCaption(action->text()));
            ++menuItems;
            continue;
        }
        if (!object || !isDesignControl(object))
            continue;
        const QString control = object->objectName();
        met.insert(control);
        // A menu's popup is named by the item that opens it, checked above.
        if (qobject_cast<QMenu*>(object))
            continue;
        auto* widget = static_cast<QWidget*>(object);
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (named.contains(control)) {
            QVERIFY2(name == named.value(control),
                     qPrintable(control + QStringLiteral(" is called \"") + name + u'"'));
        } else if (button && !qobject_cast<PictureButton*>(button)) {
            QCOMPARE(node->role(), QAccessible::Button);
            QVERIFY2(name == shownCaption(button->text()), qPrintable(control + u' ' + name));
        } else if (label && label->pixmap().isNull()) {
            // A label or panel is read by its text and has no name of its own.
            QVERIFY2(widget->accessibleName().isEmpty(), qPrintable(control));
            QVERIFY2(name == label->text(), qPrintable(control + u' ' + name));
        } else {
            QFAIL(qPrintable(control + QStringLiteral(" is neither a button nor a label and is "
                                                      "not in the table")));
        }
    }

    QSet<QString> controls;
    const auto widgets = shown->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (isDesignControl(widget))
            controls.insert(widget->objectName());
    }
    QCOMPARE(met, controls);
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        QVERIFY2(controls.contains(it.key()), qPrintable(it.key()));
    // The menus: Options > OnTop and Speak in the exercise windows, Help > About... in
    // the main menu.
    const bool hasMenu = shown->findChild<QAction*>() != nullptr;
    QCOMPARE(menuItems > 0, hasMenu);
}

void TstAccessibility::answerDescribesTheItem_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("picture");
    const auto noun = [](int index) { return ScriptedRandom::forIndex(index, 0, 58); };
    const auto verb = [](int index) { return ScriptedRandom::forIndex(index, 0, 17); };
    const auto person = [](int p) { return ScriptedRandom::forIndex(p, 1, 3); };
    QTest::addRow("AniButton1 (1a)")
        << "AniButton1" << QList<double>{noun(0)}
        << "Write the possessive form of ablak, 1st person singular (my)"
        << "";
    QTest::addRow("AniPushButton1 (1b)")
        << "AniPushButton1" << QList<double>{noun(1)}
        << "Write the possessive form of arc, 2nd person singular (your)"
        << "";
    QTest::addRow("AniButton4 (1c)")
        << "AniButton4" << QList<double>{noun(7)}
        << "Write the possessive form of gyomor, 3rd person singular (his, her)"
        << "";
    // Start draws a person of its own, then the item its noun and person.
    QTest::addRow("AniButton3 (1a-c), 1st person")
        << "AniButton3" << QList<double>{person(3), noun(2), person(1)}
        << "Write the possessive form of asztal, 1st person singular (my)"
        << "1st person singular (my)";
    QTest::addRow("AniButton3 (1a-c), 2nd person")
        << "AniButton3" << QList<double>{person(1), noun(2), person(2)}
        << "Write the possessive form of asztal, 2nd person singular (your)"
        << "2nd person singular (your)";
    QTest::addRow("AniButton3 (1a-c), 3rd person")
        << "AniButton3" << QList<double>{person(1), noun(3), person(3)}
        << "Write the possessive form of baj, 3rd person singular (his, her)"
        << "3rd person singular (his, her)";
    QTest::addRow("AniPushButton3 (2)")
        << "AniPushButton3" << QList<double>{verb(0)} << "Write the infinitive of tanul"
        << "";
}

// After Start the answer box says what to write, with the word on display;
// in 1a-c the person picture says which person it shows.
void TstAccessibility::answerDescribesTheItem()
{
    QFETCH(QString, button);
    QFETCH(QList<double>, draws);
    QFETCH(QString, answer);
    QFETCH(QString, picture);
    ProgramRun run;
    run.rec.random.play(draws);
    run.showMainMenu();
    run.click("alap", qPrintable(button));
    auto* box = run.control<QTextEdit>("h09d1", "Text1");
    QVERIFY(box);
    QCOMPARE(box->accessibleDescription(), QString());

    run.click("h09d1", "Command1");
    const QString word = run.control<QLabel>("h09d1", "Label8")->text().trimmed();
    QVERIFY2(answer.contains(word), qPrintable(word));
    QCOMPARE(box->accessibleDescription(), answer);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(node->text(QAccessible::Description), answer);
    auto* frame = run.control<QLabel>("h09d1", "Picture1");
    QCOMPARE(frame->isVisible(), !picture.isEmpty());
    if (!picture.isEmpty())
        QCOMPARE(QAccessible::queryAccessibleInterface(frame)->text(QAccessible::Description),
                 picture);
}

// The description names each new item, and nothing while no item is on
// display: before Start, after a change of exercise, after the last item.
void TstAccessibility::drillDescriptionFollowsTheRun()
{
    ProgramRun run;
    run.showMainMenu();
    run.click("alap", "AniPushButton3"); // exercise 2, 18 verbs
    auto* box = run.control<QTextEdit>("h09d1", "Text1");
    auto* prompt = run.control<QLabel>("h09d1", "Label8");
    QVERIFY(box && prompt);
    run.click("h09d1", "Command1");
    auto* next = run.control<QPushButton>("h09d1", "Command2");
    QSet<QString> described;
    const auto answerDescribed = [&] {
        const QString expected =
            QStringLiteral("Write the infinitive of ") + prompt->text().trimmed();
        QCOMPARE(box->accessibleDescription(), expected);
        described.insert(expected);
        box->setPlainText(QLatin1Char(' ') + run.solution("h09d1"));
        QTest::keyClick(box, Qt::Key_Return);
    };
    if (!answerUntil(
            "the run complete", 20, [next] { return !next->isEnabled(); }, answerDescribed))
        return;
    QCOMPARE(described.size(), 18);
    QCOMPARE(box->accessibleDescription(), QString()); // the run is complete

    run.click("h09d1", "Command1"); // Restart
    QVERIFY(!box->accessibleDescription().isEmpty());
    run.click("h09d1", "Command10"); // to exercise 1a
    QCOMPARE(box->accessibleDescription(), QString());
}

void TstAccessibility::rewriteDescriptionFollowsTheStory()
{
    ProgramRun run;
    run.showMainMenu();
    run.click("alap", "AniPushButton2");
    auto* box = run.control<QTextEdit>("h09d4", "Text1");
    QVERIFY(box);
    QCOMPARE(box->accessibleDescription(), QString());
    run.click("h09d4", "Command1");
    QCOMPARE(box->accessibleDescription(), QStringLiteral("Rewrite with akar: kor\u00e1n kel fel"));
    for (int sentence = 1; sentence <= 12; ++sentence) {
        const QString phrase = run.control<QLabel>("h09d4", "Label3")->text();
        QVERIFY(!phrase.isEmpty());
        QCOMPARE(box->accessibleDescription(), QStringLiteral("Rewrite with akar: ") + phrase);
        box->setPlainText(run.solution("h09d4"));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QCOMPARE(run.control<QPushButton>("h09d4", "Command1")->text(), QStringLiteral("Re&start"));
    QCOMPARE(box->accessibleDescription(), QString());
}

void TstAccessibility::namesFollowTheCaptions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("start"); // what the Start button is read as
    for (const char* window : {"drill window", "rewrite window"}) {
        QTest::addRow("%s, loaded", window) << window << "loaded"
                                            << "Start";
        QTest::addRow("%s, started", window) << window << "started"
                                             << "Start";
        QTest::addRow("%s, one item on", window) << window << "one item on"
                                                 << "Start";
        QTest::addRow("%s, run complete", window) << window << "run complete"
                                                  << "Restart";
        QTest::addRow("%s, Plus", window) << window << "Plus"
                                          << "Start";
        QTest::addRow("%s, restarted", window) << window << "restarted"
                                               << "Restart";
    }
    QTest::addRow("drill window, exercise changed") << "drill window"
                                                    << "exercise changed"
                                                    << "Start";
    QTest::addRow("drill window, exercise changed after a run") << "drill window"
                                                                << "exercise changed after a run"
                                                                << "Start";
}

// Captions and texts change as the run goes: Start becomes Restart, the
// prompt, the instruction, the labels and the hint change. A screen reader
// reads each control by what it shows at that moment: no control carries a
// name of its own that would go stale, and the tree gives the caption.
void TstAccessibility::namesFollowTheCaptions()
{
    QFETCH(QString, window);
    QFETCH(QString, state);
    QFETCH(QString, start);
    ProgramRun run;
    const bool drill = window == QLatin1String("drill window");
    const char* name = drill ? "h09d1" : "h09d4";
    run.showMainMenu();
    run.click("alap", drill ? "AniPushButton3" : "AniPushButton2");
    const auto answerRight = [&] {
        auto* box = run.control<QTextEdit>(name, "Text1");
        box->setPlainText(QLatin1Char(' ') + run.solution(name));
        QTest::keyClick(box, Qt::Key_Return);
    };
    // The run completed with a right answer to each item: false, with the
    // test failed, where it does not complete.
    const auto complete = [&] {
        run.click(name, "Command1");
        auto* next = run.control<QPushButton>(name, "Command2");
        return answerUntil(
            "the run complete", drill ? 18 : 12, [next] { return !next->isEnabled(); },
            answerRight);
    };
    if (state == QLatin1String("started")) {
        run.click(name, "Command1");
    } else if (state == QLatin1String("one item on")) {
        run.click(name, "Command1");
        answerRight();
    } else if (state == QLatin1String("run complete")) {
        if (!complete())
            return;
    } else if (state == QLatin1String("Plus")) {
        run.click(name, drill ? "Command9" : "Plus");
    } else if (state == QLatin1String("restarted")) {
        if (!complete())
            return;
        run.click(name, "Command1");
    } else if (state == QLatin1String("exercise changed")) {
        run.click(name, "Command16"); // 1abc, with the person picture
    } else if (state == QLatin1String("exercise changed after a run")) {
        if (!complete())
            return;
        run.click(name, "Command10"); // 1a
    }
    QWidget* shown = run.window(name);
    QVERIFY(shown);

    QList<QAccessibleInterface*> nodes;
    walk(QAccessible::queryAccessibleInterface(shown), nodes);
    int checked = 0;
    for (QAccessibleInterface* node : std::as_const(nodes)) {
        QObject* object = node->object();
        const QString read = node->text(QAccessible::Name);
        if (auto* action = qobject_cast<QAction*>(object)) {
            QCOMPARE(read, shownCaption(action->text()));
            ++checked;
            continue;
        }
        auto* button = qobject_cast<QAbstractButton*>(object);
        auto* label = qobject_cast<QLabel*>(object);
        if (button && !qobject_cast<PictureButton*>(button)) {
            QVERIFY2(button->accessibleName().isEmpty(), qPrintable(button->objectName()));
            QVERIFY2(read == shownCaption(button->text()),
                     qPrintable(button->objectName() + u' ' + read));
            ++checked;
        } else if (label && label->pixmap().isNull() && !label->findChild<QLabel*>()) {
            // A label, not a picture or the frame of one (those have names).
            QVERIFY2(label->accessibleName().isEmpty(), qPrintable(label->objectName()));
            QVERIFY2(read == label->text(), qPrintable(label->objectName() + u' ' + read));
            ++checked;
        }
    }
    QVERIFY(checked > 10);
    auto* startButton = run.control<QPushButton>(name, "Command1");
    QCOMPARE(QAccessible::queryAccessibleInterface(startButton)->text(QAccessible::Name), start);
}

// The program's message box, the real one: a screen reader reads its title
// as its name and its text from its label, once: no description repeats it.
void TstAccessibility::messageBoxIsReadWithItsText()
{
    QWidget parent;
    parent.show();
    const QString text = QStringLiteral("Sorry, it's wrong. Try again.\r\n\r\nPay attention.");
    QString name, description;
    QStringList children; // the names of everything in the box
    QTimer poll;
    connect(&poll, &QTimer::timeout, &parent, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
        name = node->text(QAccessible::Name);
        description = node->text(QAccessible::Description);
        QList<QAccessibleInterface*> nodes;
        walk(node, nodes);
        for (QAccessibleInterface* child : std::as_const(nodes))
            children.append(child->text(QAccessible::Name));
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    Dialogs dialogs;
    dialogs.message(&parent, QMessageBox::Warning, Title, text);
    QTRY_COMPARE(name, Title);
    QCOMPARE(description, QString());
    QVERIFY2(children.contains(text), qPrintable(children.join(QStringLiteral(" | "))));
    QVERIFY(children.contains(QStringLiteral("OK")));
}

// Alt and a key is an access key; when no enabled control has it (Start,
// disabled while a run goes on), the answer box does not type the letter.
void TstAccessibility::altAndAKeyTypesNothing()
{
    ProgramRun run;
    run.showMainMenu();
    run.click("alap", "AniPushButton3");
    QVERIFY(QTest::qWaitForWindowActive(run.window("h09d1")));
    run.click("h09d1", "Command1");
    auto* box = run.control<QTextEdit>("h09d1", "Text1");
    QVERIFY(!run.control<QPushButton>("h09d1", "Command1")->isEnabled());
    const QString shown = box->toPlainText();
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(box, Qt::Key_Semicolon, Qt::AltModifier);
    QCOMPARE(box->toPlainText(), shown);
    QTest::keyClick(box, Qt::Key_Semicolon);
    QCOMPARE(box->toPlainText(), shown + QStringLiteral("\u00e9"));
}

// After a switch of exercise the focus is on Start, which the exercise label
// labels: a screen reader says "1b. Start push button".
void TstAccessibility::switchLeavesTheFocusOnStart()
{
    ProgramRun run;
    run.showMainMenu();
    run.click("alap", "AniPushButton3");
    QWidget* drill = run.window("h09d1");
    QVERIFY(QTest::qWaitForWindowActive(drill));
    run.control<QTextEdit>("h09d1", "Text1")->setFocus();
    run.click("h09d1", "Command5"); // 1b
    auto* start = run.control<QPushButton>("h09d1", "Command1");
    QCOMPARE(QApplication::focusWidget(), start);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(start);
    // Qt lists the labels of a widget under the relation Label.
    const auto labels = node->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), run.control<QLabel>("h09d1", "Label7"));
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("1b."));
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
