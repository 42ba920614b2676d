// Quitting while the voice's engine is stuck on a speech server that never
// answers: the whole program, run as main() runs it in a process of its own,
// is driven to an exercise window (which starts the engine) and ended with
// End. Its server hangs up only once the program has quit, which wakes the
// engine thread: from then on no Qt code may run, since the application
// object may be gone. The run must end with status 0 and no report of the
// sanitizers.
#include "fake_speech_server.h"
#include "ui/common/window_id.h"
#include "ui/shell/program.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

namespace {

// Set in the process that runs the program, to the file that tells it that
// its engine is stuck.
const char* const ChildRole = "ZIMBO_QUIT_CHILD";
// What that process prints once the application object has gone.
const char* const AppGone = "the application object has gone";

QWidget* openWindow(WindowId id)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == windowObjectName(id) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Clicks through the program as a learner would: exercise 1a from the main
// menu, back with Exit once the engine waits for the server's answer (the
// test makes the file `stuck` then), and End.
class Learner : public QObject
{
public:
    explicit Learner(QString stuck) : m_stuck(std::move(stuck))
    {
        m_timer.callOnTimeout(this, &Learner::step);
        m_timer.start(50);
    }

private:
    void click(WindowId window, const char* button)
    {
        if (QWidget* open = openWindow(window)) {
            if (auto* b = open->findChild<QPushButton*>(QString::fromLatin1(button))) {
                QTest::mouseClick(b, Qt::LeftButton);
                ++m_step;
            }
        }
    }

    void step()
    {
        switch (m_step) {
        case 0:
            click(WindowId::MainMenu, "AniButton1");
            break;
        case 1:
            if (QFile::exists(m_stuck))
                click(WindowId::Drill, "Command3");
            break;
        case 2:
            click(WindowId::MainMenu, "Command1");
            break;
        default:
            m_timer.stop();
        }
    }

    QString m_stuck;
    QTimer m_timer;
    int m_step = 0;
};

int runAsTheProgram(int argc, char* argv[])
{
    int status = 0;
    {
        QApplication app(argc, argv);
        Learner learner(qEnvironmentVariable(ChildRole));
        status = runProgram();
    }
    // Only a program that goes on past its application object with the
    // engine stuck gets here. The server answers now: the engine thread
    // wakes, and what it then asks the server is Qt code run on what has
    // gone.
    std::printf("%s\n", AppGone);
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return status;
}

} // namespace

class TstQuitWhileStuck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quitsWithoutQtCodeAfterTheApplication_data();
    void quitsWithoutQtCodeAfterTheApplication();

private:
    QTemporaryDir m_home;
};

void TstQuitWhileStuck::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(keepSpeechPrivate(m_home.path()));
}

void TstQuitWhileStuck::quitsWithoutQtCodeAfterTheApplication_data()
{
    QTest::addColumn<bool>("answersLate");
    // The engine thread wakes and runs on: into the engine's destructor and
    // its event loop.
    QTest::addRow("the server answers after the program has quit") << true;
    // The client library's reader ends; its caller may stay blocked.
    QTest::addRow("the server hangs up after the program has quit") << false;
}

void TstQuitWhileStuck::quitsWithoutQtCodeAfterTheApplication()
{
    QFETCH(bool, answersLate);
    FakeSpeechServer server(FakeSpeechServer::Behaviour::NeverAnswers, speechSocket(m_home.path()));
    auto wake = [&] { answersLate ? server.startAnswering() : server.hangUp(); };
    QProcess program;
    const QString stuck = m_home.filePath(QStringLiteral("stuck"));
    QFile::remove(stuck);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildRole), stuck);
    program.setProcessEnvironment(environment);
    // The engine has asked the server its first question and waits for the
    // answer, which does not come.
    QTimer asking;
    asking.callOnTimeout(this, [&] {
        if (!server.commands.isEmpty()) {
            QFile(stuck).open(QIODevice::WriteOnly);
            asking.stop();
        }
    });
    asking.start(20);
    QByteArray output;
    // The commands the server had when it woke.
    qsizetype asked = -1;
    auto wakeOnce = [&] {
        if (asked < 0) {
            asked = server.commands.size();
            wake();
        }
    };
    connect(&program, &QProcess::readyReadStandardOutput, this, [&] {
        output += program.readAllStandardOutput();
        if (output.contains(AppGone))
            wakeOnce();
    });
    program.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 60000);
    wakeOnce();
    // What a woken engine thread asked before the process ended is read once
    // the server has seen the connection close.
    QTRY_VERIFY_WITH_TIMEOUT(server.clientsGone(), 10000);
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(server.connected(), "the program's engine never reached the speech server");
    QVERIFY2(server.commands.size() == asked,
             qPrintable(QStringLiteral("after the program had quit its engine asked: ") +
                        server.commands.mid(asked).join(QStringLiteral(" | "))));
    QVERIFY2(!errors.contains("Sanitizer") && !errors.contains("runtime error"),
             errors.constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(ChildRole))
        return runAsTheProgram(argc, argv);
    QCoreApplication app(argc, argv);
    TstQuitWhileStuck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quit_while_stuck.moc"
