// What the drill window and the rewrite window share, tested once over both:
// Help, Solution, Char, Ctrl+L, Speak and the real message boxes. What only
// one window does is in its own suite.

#include "core/common/shared_state.h"
#include "support/exercise_fixture.h"
#include "support/word_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

namespace {

const QString DrillTitle = QStringLiteral("  Zimbo! 9. lecke");
const QString StoryTitle = QStringLiteral("  Zimbo! 9. lecke: 4.");
const QString WrongMessage =
    QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString HelpMessage = QStringLiteral(
    "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. "
    "Go on.\r\n\r\nIf you want to see how to type the special Hungarian characters (\u00e1, "
    "\u00e9 etc.) on an English keyboard, click the \"Char\" button. If you want that "
    "information to disappear, click again.\r\n\r\nWhile \"Speak\" in the Options menu is "
    "ticked, each right answer is said aloud, and Ctrl+L (\"Listen\") says the word or phrase on "
    "display.");
// In a row's expected message: the solution of the item on display.
const QString ItsSolution = QStringLiteral("<its solution>");

bool caretAtEnd(const TextBox* box)
{
    return box->textCursor().position() == box->text().size() && !box->textCursor().hasSelection();
}

// What the learner does in a speech case.
enum class SpeechStep
{
    RightAnswer,
    RightAnswerWithBlanks,    // typed with blanks around it, which the check drops
    RightAfterCapitalWarning, // the story's sentence 2 begun with a small letter
    WrongAnswer,
    Solution,
    Help,
    Listen,       // Ctrl+L
    ListenIdle,   // Ctrl+L before Start: nothing on display
    RightUnticked // a right answer after the learner unticked "&Speak"
};

} // namespace

Q_DECLARE_METATYPE(SpeechStep)
Q_DECLARE_METATYPE(WindowId)

class TstExerciseWindow : public QObject
{
    Q_OBJECT

private slots:
    // No test leaves a window open for the next.
    void cleanup() { QCOMPARE(leftOpenWindows(), QStringList()); }
    void helpAndSolution_data();
    void helpAndSolution();
    void charHint_data();
    void charHint();
    void speech_data();
    void speech();
    void realMessageBoxes_data();
    void realMessageBoxes();
    void otherSpacesAreBlanks_data();
    void otherSpacesAreBlanks();
};

void TstExerciseWindow::helpAndSolution_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("solution"); // Solution, else Help
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const int information = QMessageBox::Information;
    const int warning = QMessageBox::Warning;
    QTest::addRow("drill, Help before Start")
        << WindowId::Drill << false << false << information << DrillTitle << HelpMessage;
    QTest::addRow("drill, Help during a run")
        << WindowId::Drill << true << false << information << DrillTitle << HelpMessage;
    QTest::addRow("drill, Solution before Start")
        << WindowId::Drill << false << true << warning << DrillTitle
        << QStringLiteral("There is no solution to show yet. Click the \"Start\" button first.");
    QTest::addRow("drill, Solution during a run")
        << WindowId::Drill << true << true << warning << DrillTitle << ItsSolution;
    QTest::addRow("rewrite, Help before Start")
        << WindowId::Rewrite << false << false << information << StoryTitle << HelpMessage;
    QTest::addRow("rewrite, Help during a run")
        << WindowId::Rewrite << true << false << information << StoryTitle << HelpMessage;
    // Before Start the sentence to come is known: the story's first.
    QTest::addRow("rewrite, Solution before Start")
        << WindowId::Rewrite << false << true << information << StoryTitle
        << QStringLiteral("The correct solution is: kor\u00e1n akar felkelni");
    QTest::addRow("rewrite, Solution during a run")
        << WindowId::Rewrite << true << true << information << StoryTitle << ItsSolution;
}

// One box with the window's title, nothing of the run changed, and the focus
// back in the answer box with the caret after what is typed, whoever had the
// focus and wherever the caret was before.
void TstExerciseWindow::helpAndSolution()
{
    QFETCH(WindowId, window);
    QFETCH(bool, running);
    QFETCH(bool, solution);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ExerciseFixture f(window, Exercise::Nouns1a);
    QVERIFY(f.open());
    if (running) {
        f.click("Command1");
        // One sentence done, so that "during a run" is not the first.
        if (!f.isDrill())
            f.answer(f.expectedAnswer());
    }
    if (text == ItsSolution) {
        text = QStringLiteral("The correct solution is: ") + f.expectedAnswer();
        // The drill's form taken apart after it, from the word fixture: the
        // dictionary form where the stem differs, the stem, the suffix's
        // linking vowel and ending (1a asks for the 1st person).
        if (f.isDrill()) {
            const NounRow row = nounTable().at(f.drill.session->current()->row);
            const QString suffix = row.forms[0].mid(row.stems[0].size());
            QStringList parts = {row.stems[0]};
            if (suffix.size() > 1)
                parts.append(suffix.chopped(1));
            parts.append(suffix.right(1));
            text += QStringLiteral("\r\n\r\n") +
                    (row.stems[0] == row.noun ? QString() : row.noun + QStringLiteral(" → ")) +
                    parts.join(QStringLiteral(" + "));
        }
    }
    f.forgetMessages();
    const int progress = f.progress();
    TextBox* answer = f.answerBox();
    answer->setText(QStringLiteral("abc"));
    answer->setTextCursor(QTextCursor(answer->document()));

    f.click(solution ? f.names().solution : f.names().help);
    QCOMPARE(f.messageTexts(), QStringList{text});
    QCOMPARE(int(f.rec.dialogs.messages.constFirst().icon), icon);
    QCOMPARE(f.rec.dialogs.messages.constFirst().title, title);
    QCOMPARE(f.rec.bell.count, 0);
    QCOMPARE(f.progress(), progress);
    QCOMPARE(QApplication::focusWidget(), answer);
    QVERIFY(caretAtEnd(answer));
    QCOMPARE(answer->text(), QStringLiteral("abc"));
}

void TstExerciseWindow::charHint_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<bool>("running");
    // Whether showing the hint gives the answer box the focus before a run.
    QTest::addColumn<bool>("focusesAnswer");
    QTest::addRow("drill, before Start") << WindowId::Drill << false << true;
    QTest::addRow("drill, during a run") << WindowId::Drill << true << true;
    QTest::addRow("rewrite, before Start") << WindowId::Rewrite << false << false;
    QTest::addRow("rewrite, during a run") << WindowId::Rewrite << true << false;
}

// Char shows and hides the hint of the accented-letter keys inside the
// window. During a run the focus goes back to the answer, caret where it
// was, and typing and Enter go on there; before a run hiding the hint leaves
// the focus on Char.
void TstExerciseWindow::charHint()
{
    QFETCH(WindowId, window);
    QFETCH(bool, running);
    QFETCH(bool, focusesAnswer);
    ExerciseFixture f(window, Exercise::Nouns1a);
    QVERIFY(f.open());
    if (running)
        f.click("Command1");
    TextBox* answer = f.answerBox();
    answer->setText(QStringLiteral("kor akar"));
    QTextCursor caret = answer->textCursor();
    caret.setPosition(3);
    answer->setTextCursor(caret);
    QLabel* hint = f.charHint();
    QPushButton* charButton = f.button(f.names().charButton);
    QVERIFY(hint->isHidden());

    for (const bool shown : {true, false}) {
        f.click(f.names().charButton);
        QCOMPARE(hint->isVisible(), shown);
        QVERIFY2(f.window->rect().contains(QRect(hint->mapTo(f.window, QPoint()), hint->size())),
                 "the hint stands inside the window");
        QWidget* focused =
            running || (shown && focusesAnswer) ? static_cast<QWidget*>(answer) : charButton;
        QCOMPARE(QApplication::focusWidget(), focused);
        if (running)
            QCOMPARE(answer->textCursor().position(), 3);
    }
    QCOMPARE(answer->text(), QStringLiteral("kor akar"));
    QVERIFY(f.messageTexts().isEmpty());
    if (!running)
        return;
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QCOMPARE(answer->text(), QStringLiteral("korx akar"));
    f.answer(f.expectedAnswer());
    QVERIFY(hint->isHidden());
    QCOMPARE(f.progress(), 1);
    QVERIFY(f.messageTexts().isEmpty());
}

void TstExerciseWindow::speech_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<SpeechStep>("step");
    // What is said; "<answer>" and "<shown>" stand for the drill's accepted
    // form and the word on display.
    QTest::addColumn<QStringList>("said");
    const QStringList answer{QStringLiteral("<answer>")};
    const QStringList shown{QStringLiteral("<shown>")};
    const QStringList nothing;
    const WindowId drill = WindowId::Drill;
    const WindowId rewrite = WindowId::Rewrite;

    for (const auto& [exercise, name] : {std::pair{Exercise::Nouns1a, "1a"},
                                         {Exercise::Nouns1b, "1b"},
                                         {Exercise::Nouns1c, "1c"},
                                         {Exercise::Nouns1aToC, "1a-c"},
                                         {Exercise::Verbs2, "2"}})
        QTest::addRow("drill, right answer, %s", name)
            << drill << exercise << SpeechStep::RightAnswer << answer;
    QTest::addRow("drill, right answer with blanks around it, 1a")
        << drill << Exercise::Nouns1a << SpeechStep::RightAnswerWithBlanks << answer;
    QTest::addRow("drill, wrong answer")
        << drill << Exercise::Nouns1a << SpeechStep::WrongAnswer << nothing;
    QTest::addRow("drill, Solution")
        << drill << Exercise::Nouns1b << SpeechStep::Solution << nothing;
    QTest::addRow("drill, Help") << drill << Exercise::Verbs2 << SpeechStep::Help << nothing;
    QTest::addRow("drill, Ctrl+L on a noun")
        << drill << Exercise::Nouns1c << SpeechStep::Listen << shown;
    QTest::addRow("drill, Ctrl+L on a verb")
        << drill << Exercise::Verbs2 << SpeechStep::Listen << shown;
    QTest::addRow("drill, Ctrl+L while no item is shown")
        << drill << Exercise::Nouns1a << SpeechStep::ListenIdle << nothing;
    QTest::addRow("drill, right answer, Speak unticked")
        << drill << Exercise::Nouns1aToC << SpeechStep::RightUnticked << nothing;

    // The sentence as it reads, once for each right answer.
    QTest::addRow("rewrite, right answer after the capital-letter warning")
        << rewrite << Exercise::Story4 << SpeechStep::RightAfterCapitalWarning
        << QStringList{QStringLiteral("Ma reggel Edit kor\u00e1n akar felkelni."),
                       QStringLiteral("Pontosan akar az irod\u00e1ba \u00e9rkezni.")};
    QTest::addRow("rewrite, wrong answer")
        << rewrite << Exercise::Story4 << SpeechStep::WrongAnswer << nothing;
    QTest::addRow("rewrite, Solution")
        << rewrite << Exercise::Story4 << SpeechStep::Solution << nothing;
    QTest::addRow("rewrite, Help") << rewrite << Exercise::Story4 << SpeechStep::Help << nothing;
    QTest::addRow("rewrite, Ctrl+L on the phrase to rewrite")
        << rewrite << Exercise::Story4 << SpeechStep::Listen
        << QStringList{QStringLiteral("kor\u00e1n kel fel")};
    QTest::addRow("rewrite, Ctrl+L while no phrase is shown")
        << rewrite << Exercise::Story4 << SpeechStep::ListenIdle << nothing;
    QTest::addRow("rewrite, right answer, Speak unticked")
        << rewrite << Exercise::Story4 << SpeechStep::RightUnticked << nothing;
}

// While "&Speak" is ticked the voice says each right answer, and Ctrl+L what
// is on display; nothing else speaks, and the run goes on as without it.
void TstExerciseWindow::speech()
{
    QFETCH(WindowId, window);
    QFETCH(Exercise, exercise);
    QFETCH(SpeechStep, step);
    QFETCH(QStringList, said);
    ExerciseFixture f(window, exercise);
    QVERIFY(f.open());
    auto* speak = f.find<QAction>("mnuSpeak");
    QVERIFY(speak);
    QCOMPARE(speak->text(), QStringLiteral("&Speak"));
    QVERIFY(speak->isEnabled());
    QVERIFY(speak->isChecked());
    TextBox* answerBox = f.answerBox();
    if (step != SpeechStep::ListenIdle)
        f.click("Command1");
    const QString shown = f.onDisplay();
    const QString answer = f.expectedAnswer();
    QVERIFY(step == SpeechStep::ListenIdle || !answer.isEmpty());

    int progress = 0;
    switch (step) {
    case SpeechStep::RightAnswer:
        f.answer(answer);
        progress = 1;
        break;
    case SpeechStep::RightAnswerWithBlanks:
        f.answer(QStringLiteral("  ") + answer + QStringLiteral(" "));
        progress = 1;
        break;
    case SpeechStep::RightAfterCapitalWarning:
        f.answer(answer);
        f.answer(QStringLiteral("pontosan akar az irod\u00e1ba \u00e9rkezni"));
        QCOMPARE(f.messageTexts(), QStringList{QStringLiteral("Attention to capital letters!")});
        progress = 2;
        break;
    case SpeechStep::WrongAnswer:
        f.answer(answer + QStringLiteral("x"));
        QCOMPARE(f.rec.bell.count, 1);
        break;
    case SpeechStep::Solution:
        f.click(f.names().solution);
        break;
    case SpeechStep::Help:
        f.click(f.names().help);
        break;
    case SpeechStep::Listen:
    case SpeechStep::ListenIdle:
        QTest::keyClick(answerBox, Qt::Key_L, Qt::ControlModifier);
        break;
    case SpeechStep::RightUnticked:
        speak->trigger();
        QVERIFY(!speak->isChecked());
        f.answer(answer);
        progress = 1;
        break;
    }

    said.replaceInStrings(QStringLiteral("<answer>"), answer);
    said.replaceInStrings(QStringLiteral("<shown>"), shown);
    QCOMPARE(f.rec.speaker.said, said);
    QCOMPARE(f.progress(), progress);
}

void TstExerciseWindow::realMessageBoxes_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("wrong"); // a wrong answer to the first item
    QTest::addRow("drill window") << WindowId::Drill << Exercise::Verbs2 << DrillTitle
                                  << QStringLiteral("tanulnu");
    QTest::addRow("rewrite window")
        << WindowId::Rewrite << Exercise::Story4 << StoryTitle
        << QStringLiteral("pontosan akar az irodban"); // of no kind the program explains
}

// The real QMessageBox, closed with its OK from the event loop: Help, then a
// wrong answer with its beep. After each box the answer box has the focus
// again, the caret at the end of the answer, which stays for another try.
void TstExerciseWindow::realMessageBoxes()
{
    QFETCH(WindowId, window);
    QFETCH(Exercise, exercise);
    QFETCH(QString, title);
    QFETCH(QString, wrong);
    ExerciseFixture f(window, exercise);
    QVERIFY(f.open(true));
    ModalBoxCloser closer;
    // The offscreen platform leaves giving the window back its activation
    // after a box to the test, as a window manager would.
    const auto backFromBox = [&] {
        f.window->activateWindow();
        return QTest::qWaitForWindowActive(f.window);
    };
    TextBox* answer = f.answerBox();

    f.click(f.names().help);
    QVERIFY(closer.waitForClosed(1));
    QVERIFY(backFromBox());
    QCOMPARE(QApplication::focusWidget(), answer);

    f.click("Command1");
    f.answer(wrong);
    QVERIFY(closer.waitForClosed(2));
    QCOMPARE(closer.titles, QStringList({title, title}));
    QCOMPARE(closer.icons,
             QList<QMessageBox::Icon>({QMessageBox::Information, QMessageBox::Warning}));
    QCOMPARE(closer.texts, QStringList({HelpMessage, WrongMessage}));
    QCOMPARE(f.rec.bell.count, 1);
    QCOMPARE(answer->text().trimmed(), wrong);
    QCOMPARE(f.window->focusWidget(), answer);
    answer->setTextCursor(QTextCursor(answer->document()));
    QVERIFY(backFromBox());
    QCOMPARE(QApplication::focusWidget(), answer);
    QVERIFY(caretAtEnd(answer));
    QTest::keyClicks(answer, QStringLiteral("x"));
    QCOMPARE(answer->text().trimmed(), wrong + QStringLiteral("x"));

    const QString right = f.expectedAnswer();
    f.answer(right);
    // Taken: in the record with the mark of the miss, or the story moves on.
    if (f.isDrill())
        QCOMPARE(f.box("Text3")->text(), right + QStringLiteral("*; "));
    else
        QCOMPARE(f.story.sentence, 1);
    QCOMPARE(closer.texts.size(), 2);
    QVERIFY(!QApplication::activeModalWidget());
}

void TstExerciseWindow::otherSpacesAreBlanks_data()
{
    QTest::addColumn<WindowId>("window");
    // The answer with these around it, or between its words in the story.
    QTest::addColumn<QString>("space");
    for (const auto& [name, space] :
         {std::pair{"non-breaking space", u"\u00a0"}, std::pair{"narrow no-break space", u"\u202f"},
          std::pair{"thin space", u"\u2009"}, std::pair{"ideographic space", u"\u3000"}}) {
        QTest::addRow("drill, %s", name) << WindowId::Drill << QString::fromUtf16(space);
        QTest::addRow("rewrite, %s", name) << WindowId::Rewrite << QString::fromUtf16(space);
    }
}

// A space that looks like a blank is tidied as one: the right answer with it
// is taken, without a word.
void TstExerciseWindow::otherSpacesAreBlanks()
{
    QFETCH(WindowId, window);
    QFETCH(QString, space);
    ExerciseFixture f(window, Exercise::Nouns1a);
    QVERIFY(f.open());
    f.click("Command1");
    const int before = f.progress();
    const QString right = f.expectedAnswer();
    const QString typed = space + QString(right).replace(u' ', space) + space;
    f.answerBox()->setFocus();
    f.answerBox()->setText(typed);
    QTest::keyClick(f.answerBox(), Qt::Key_Return);
    QCOMPARE(f.messageTexts(), QStringList());
    if (f.isDrill())
        QCOMPARE(f.box("Text3")->text(), right + QStringLiteral("; "));
    else
        QCOMPARE(f.progress(), before + 1);
}

QTEST_MAIN(TstExerciseWindow)
#include "tst_exercise_window.moc"
