// No text that the program shows or gives a screen reader is left outside the
// translation system. The program runs under a translator that marks each
// text it translates (German or Hungarian, as installed); after every step
// of a walk through every window and message, whatever is not marked must be
// Hungarian content (a word of the tables, an answer), the product's name or
// the lesson's, or a product setting. An English text shown in German is
// unmarked, and its words are found.

#include "core/common/accent.h"
#include "core/common/shared_state.h"
#include "core/rewrite/rewrite_state.h"
#include "program_run.h"
#include "support/word_fixture.h"
#include "ui/shell/product.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

namespace {

const QChar Open(0x27e6);  // ⟦
const QChar Close(0x27e7); // ⟧

// The program's translation of the language, each text it gives marked.
// A text it has no translation for is not marked: the source shows.
class MarkingTranslator : public QTranslator
{
public:
    bool loadLanguage(const QString& language)
    {
        return m_translation.load(QStringLiteral(":/i18n/zimbo_%1.qm").arg(language));
    }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        const QString text = m_translation.translate(context, source, disambiguation, n);
        return text.isEmpty() ? text : Open + text + Close;
    }
    bool isEmpty() const override { return false; }

private:
    QTranslator m_translation;
};

// The text without its marked parts; a marked part may hold another (an
// argument that is itself a translation).
QString unmarked(const QString& text)
{
    QString rest;
    int depth = 0;
    for (const QChar c : text) {
        if (c == Open)
            ++depth;
        else if (c == Close)
            depth = qMax(0, depth - 1);
        else if (depth == 0)
            rest.append(c);
    }
    return rest;
}

// The words of a text: its runs of letters. The exercises' numbers ("1a",
// "1a-c", "1abc") are numbers, not words.
QStringList words(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("\\d[\\p{L}\\d-]*"));
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QString rest = text;
    rest.remove(u'&'); // the access keys
    rest.replace(number, QStringLiteral(" "));
    QStringList found;
    for (auto it = word.globalMatch(rest); it.hasNext();)
        found.append(it.next().captured());
    return found;
}

// The words that stay the same in every language.
class Vocabulary
{
public:
    Vocabulary()
    {
        // The nouns with every form, the verbs with their infinitives.
        // The parts of a form taken apart in Solution too: the stems, the
        // linking vowels, the endings ("gyomr + o + m", "dolgoz + ni").
        for (const NounRow& row : nounTable()) {
            add(row.noun);
            for (int person = 0; person < 3; ++person) {
                add(row.forms[person] + u' ' + row.alsoAccepted[person]);
                const QString ending = row.forms[person].mid(row.stems[person].size());
                add(row.stems[person] + u' ' + ending + u' ' +
                    QStringList(ending.split(QString())).join(u' '));
            }
        }
        for (const VerbRow& row : verbTable()) {
            add(row.verb + u' ' + row.infinitive);
            if (row.verb.endsWith(QStringLiteral("ik")))
                add(row.verb.chopped(2));
            add(QStringLiteral("a e ni"));
        }
        for (const StorySentence& sentence : story()) {
            for (const ToldSentence* told : {&sentence.third, &sentence.first}) {
                for (const QString& text : QStringList{told->leadIn, told->phrase, told->answer,
                                                       told->closing, told->conjugatedVerb} +
                                               told->alsoGood)
                    add(text);
            }
        }
        for (const Exercise exercise : AllExercises)
            add(exerciseInfo(exercise)->hint); // the Hungarian endings
        add(CharHint);
        // The product's name, letter-spaced too, and the lesson's.
        add(QStringLiteral("Zimbo Z I M B O Lecke lecke"));
        // The product settings: names, a title, addresses.
        for (const char* setting : {product::BookTitle, product::CreditLine, product::BookAuthors,
                                    product::WebAddress, product::ContactEmail})
            add(QString::fromUtf8(setting));
    }
    void add(const QString& text)
    {
        for (const QString& word : words(text))
            m_words.insert(word);
    }
    bool contains(const QString& word) const { return m_words.contains(word); }

private:
    QSet<QString> m_words;
};

// What a window shows and gives a screen reader, each text with where it
// stands.
QList<QPair<QString, QString>> shownTexts(QWidget* window)
{
    QList<QPair<QString, QString>> texts;
    const QString name = window->objectName();
    auto add = [&texts](const QString& where, const QString& text) {
        if (!text.isEmpty())
            texts.append({where, text});
    };
    auto addAction = [&](const QString& where, const QAction* action) {
        add(where, action->text());
        add(where + QStringLiteral(" tooltip"), action->toolTip());
    };
    add(name + QStringLiteral(" title"), window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const QString where = name + u'.' + widget->objectName();
        add(where + QStringLiteral(" name"), widget->accessibleName());
        add(where + QStringLiteral(" description"), widget->accessibleDescription());
        add(where + QStringLiteral(" tooltip"), widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(where, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(where, button->text());
        else if (auto* box = qobject_cast<QTextEdit*>(widget))
            add(where, box->toPlainText());
    }
    for (const QAction* action : window->actions())
        addAction(name + u'.' + action->objectName(), action);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (const QAction* title : main->menuBar()->actions()) {
            addAction(name + QStringLiteral(" menu"), title);
            if (title->menu()) {
                for (const QAction* item : title->menu()->actions())
                    addAction(name + u'.' + item->objectName(), item);
            }
        }
    }
    return texts;
}

} // namespace

class TstUntranslated : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        qDeleteAll(qApp->findChildren<QTranslator*>());
        QCOMPARE(leftOpenWindows(), QStringList());
    }
    void unmarkedWordsAreFound();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();

private:
    // Looks at every open window and every message shown since the last
    // look.
    void look(const QString& step);
    // Answers the items on display with their solutions, as many as given
    // or until the run is complete.
    void answer(ProgramRun& run, const char* window, int items);

    Vocabulary m_vocabulary;
    QStringList m_english;
    QSet<QString> m_seen;
    QList<RecordedMessage> m_messages; // shown since the last look
    int m_messagesSeen = 0;
    int m_looks = 0;
};

void TstUntranslated::look(const QString& step)
{
    ++m_looks;
    QList<QPair<QString, QString>> texts;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible())
            texts += shownTexts(window);
    }
    for (const RecordedMessage& message : std::as_const(m_messages)) {
        texts.append({QStringLiteral("message title"), message.title});
        texts.append({QStringLiteral("message"), message.text});
    }
    m_messagesSeen += int(m_messages.size());
    m_messages.clear();
    for (const auto& [where, text] : texts) {
        QStringList foreign;
        for (const QString& word : words(unmarked(text))) {
            if (!m_vocabulary.contains(word))
                foreign.append(word);
        }
        const QString problem = where + QStringLiteral(": \"") + text + QStringLiteral("\"");
        if (!foreign.isEmpty() && !m_seen.contains(problem)) {
            m_seen.insert(problem);
            m_english.append(problem + QStringLiteral(" (") + step + QStringLiteral("; ") +
                             foreign.join(u' ') + u')');
        }
    }
}

void TstUntranslated::answer(ProgramRun& run, const char* window, int items)
{
    auto* next = run.control<QPushButton>(window, "Command2");
    auto* box = run.control<QTextEdit>(window, "Text1");
    const bool drill = QLatin1String(window) == QLatin1String("h09d1");
    for (int i = 0; i < items && next && box && next->isEnabled(); ++i) {
        const QString solution = run.solution(window);
        m_vocabulary.add(solution);
        box->setPlainText(drill ? QLatin1Char(' ') + solution : solution);
        look(QStringLiteral("%1, answer typed").arg(QLatin1String(window)));
        QTest::keyClick(box, Qt::Key_Return);
    }
}

// The check itself: a word outside the marks that is not Hungarian is found,
// inside them it is not.
void TstUntranslated::unmarkedWordsAreFound()
{
    QCOMPARE(words(unmarked(QStringLiteral("  Zimbo! 9. lecke: 1a-c."))),
             QStringList({"Zimbo", "lecke"}));
    QCOMPARE(
        words(unmarked(
            Open + QStringLiteral("Schreiben Sie %1").arg(Open + QStringLiteral("Start") + Close) +
            Close + QStringLiteral(" ablakom"))),
        QStringList({"ablakom"}));
    QVERIFY(m_vocabulary.contains(QStringLiteral("ablak")));
    QVERIFY(m_vocabulary.contains(QStringLiteral("akarok")));
    QVERIFY(!m_vocabulary.contains(QStringLiteral("Answer")));
    QVERIFY(!m_vocabulary.contains(QStringLiteral("Sorry")));
}

void TstUntranslated::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("German") << "de";
    QTest::addRow("Hungarian") << "hu";
}

void TstUntranslated::everyTextIsTranslated()
{
    QFETCH(QString, language);
    auto* translator = new MarkingTranslator;
    translator->setParent(qApp);
    QVERIFY(translator->loadLanguage(language));
    QCoreApplication::installTranslator(translator);
    m_english.clear();
    m_seen.clear();
    m_messagesSeen = 0;
    m_looks = 0;

    ProgramRun run;
    m_messages.clear();
    run.rec.dialogs.onMessage = [this](const RecordedMessage& message) {
        m_messages.append(message);
    };
    run.program.start();
    look(QStringLiteral("splash"));
    QWidget* menu = run.showMainMenu();
    look(QStringLiteral("main menu"));
    run.program.shared().aboutSeen = true;
    menu->findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();
    // More information
    QTest::mouseClick(run.control<QAbstractButton>("sobre", "Image2"), Qt::LeftButton);
    look(QStringLiteral("About window"));
    run.click("sobre", "Command1"); // OK

    // Each exercise of the drill window: Solution before Start, Help, Char,
    // a wrong answer, some right ones, without a voice; exercise 2 to its end.
    for (const char* button :
         {"AniButton1", "AniPushButton1", "AniButton4", "AniButton3", "AniPushButton3"}) {
        run.click("alap", button);
        const QString step = QStringLiteral("drill window from %1").arg(QLatin1String(button));
        look(step);
        run.click("h09d1", "Command4");  // Solution
        run.click("h09d1", "Command12"); // Help
        run.click("h09d1", "Command11"); // Char
        look(step);
        run.rec.speaker.setVoice(Speaker::Voice::Missing);
        look(step + QStringLiteral(", no voice"));
        run.rec.speaker.setVoice(Speaker::Voice::Hungarian);
        run.click("h09d1", "Command1"); // Start
        look(step + QStringLiteral(", started"));
        run.click("h09d1", "Command2"); // Next, with the word as it was shown: wrong
        look(step + QStringLiteral(", wrong answer"));
        answer(run, "h09d1", QLatin1String(button) == QLatin1String("AniPushButton3") ? 100 : 3);
        look(step + QStringLiteral(", answered"));
        m_vocabulary.add(run.solution("h09d1")); // Solution, during a run
        look(step + QStringLiteral(", Solution"));
        run.click("h09d1", "Command3"); // Exit
    }
    QCOMPARE(run.control<QPushButton>("alap", "Command1") != nullptr, true);

    // The rewrite window from the drill window and from the main menu: a
    // wrong answer, a capital the tidy-up gave, the whole story, then Plus.
    run.click("alap", "AniButton1");
    run.click("h09d1", "Command15"); // 4
    look(QStringLiteral("rewrite window from the drill window"));
    run.click("h09d4", "Command3"); // Exit
    run.click("alap", "AniPushButton2");
    look(QStringLiteral("rewrite window from the main menu"));
    run.click("h09d4", "Command8"); // Solution
    run.click("h09d4", "Command1"); // Start
    look(QStringLiteral("rewrite window, started"));
    // The first sentence begins with the phrase: typed in lower case, the
    // tidy-up gives it its capital and says so.
    run.control<QTextEdit>("h09d4", "Text1")->setPlainText(run.solution("h09d4").toLower());
    run.click("h09d4", "Command2");
    // The phrase as it was shown, without akar: wrong.
    run.control<QTextEdit>("h09d4", "Text1")
        ->setPlainText(run.control<QLabel>("h09d4", "Label3")->text());
    run.click("h09d4", "Command2");
    look(QStringLiteral("rewrite window, wrong answers"));
    answer(run, "h09d4", 20);
    look(QStringLiteral("rewrite window, story complete"));
    run.click("h09d4", "Plus");
    run.click("h09d4", "Command1"); // Start
    look(QStringLiteral("rewrite window, first person"));
    run.click("h09d4", "Command3"); // Exit
    run.program.end();

    QVERIFY(m_looks > 40);
    // Every kind of message was seen: Help, both Solutions, the wrong answer,
    // the capital, both completions, the information.
    QVERIFY2(m_messagesSeen >= 20, qPrintable(QString::number(m_messagesSeen)));
    QVERIFY2(m_english.isEmpty(), qPrintable(m_english.join(u'\n')));
}

QTEST_MAIN(TstUntranslated)
#include "tst_untranslated.moc"
