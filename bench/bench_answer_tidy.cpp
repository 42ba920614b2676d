#include "core/common/answer.h"
#include "support/recorders.h"
#include "ui/rewrite/rewrite_window.h"

#include <QPushButton>
#include <QTest>

namespace {

// Pasted text of the given length: words with runs of one to five blanks,
// in one line or broken into lines of about 70 characters.
QString pastedText(qsizetype length, bool lines)
{
    const QString words[] = {QStringLiteral("korán"), QStringLiteral("akar"),
                             QStringLiteral("felkelni"), QStringLiteral("levelet")};
    QString text;
    text.reserve(length + 16);
    qsizetype sinceBreak = 0;
    for (int i = 0; text.size() < length; ++i) {
        text += words[i % 4];
        text += QString(1 + i % 5, u' ');
        if (lines && text.size() - sinceBreak > 70) {
            text += u'\n';
            sinceBreak = text.size();
        }
    }
    text.truncate(length);
    return text;
}

constexpr qsizetype Megabyte = 1 << 20;

} // namespace

class BenchAnswerTidy : public QObject
{
    Q_OBJECT

private slots:
    void collapse_data();
    void collapse();
    void answerBox_data();
    void answerBox();
};

void BenchAnswerTidy::collapse_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addRow("256 KiB") << Megabyte / 4;
    QTest::addRow("512 KiB") << Megabyte / 2;
    QTest::addRow("1 MiB") << Megabyte;
}

void BenchAnswerTidy::collapse()
{
    QFETCH(qsizetype, length);
    const QString text = pastedText(length, false);
    CollapsedBlanks collapsed;
    QBENCHMARK
    {
        collapsed = collapseBlanks(text);
    }
    QVERIFY(!collapsed.text.contains(QStringLiteral("  ")));
    QVERIFY(collapsed.text.size() < text.size());
}

void BenchAnswerTidy::answerBox_data()
{
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("pasteOnly");
    QTest::addRow("1 MiB in one line: paste") << false << true;
    QTest::addRow("1 MiB in one line: Next") << false << false;
    QTest::addRow("1 MiB in lines: paste") << true << true;
    QTest::addRow("1 MiB in lines: Next") << true << false;
}

// A megabyte pasted into the answer box of the window, and Next pressed: the
// tidy-up in the box, the capital step and the check. The paste itself is
// measured for comparison.
void BenchAnswerTidy::answerBox()
{
    QFETCH(bool, lines);
    QFETCH(bool, pasteOnly);
    SharedState shared;
    shared.exercise = Exercise::Story4;
    RewriteState state;
    RecordingServices recording;
    RewriteWindow window(shared, state, recording.services);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Sentence 1, where the capital step runs as well.
    window.findChild<TextBox*>(QStringLiteral("Text1"))
        ->setText(QStringLiteral("korán akar felkelni"));
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(state.sentence, 1);

    auto* text1 = window.findChild<TextBox*>(QStringLiteral("Text1"));
    const QString text = QLatin1Char(' ') + pastedText(Megabyte, lines);
    if (pasteOnly) {
        QBENCHMARK_ONCE
        {
            text1->setText(text);
            QCoreApplication::processEvents();
        }
        return;
    }
    text1->setText(text);
    QCoreApplication::processEvents();
    QBENCHMARK_ONCE
    {
        QTest::keyClick(text1, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString expected = trimBlanks(collapseBlanks(text).text);
    expected[0] = expected.at(0).toUpper();
    QCOMPARE(text1->text(), expected);
    QCOMPARE(recording.dialogs.messages.size(), 2); // the capital warning, then wrong
}

QTEST_MAIN(BenchAnswerTidy)
#include "bench_answer_tidy.moc"
