#pragma once

#include <QLocalServer>
#include <QStringList>

class QLocalSocket;

// Makes the speech engine of this process look for its server at
// speechSocket(home) only, and forbids it to start the desktop's own
// speech-dispatcher where it finds none. For initTestCase, before any engine.
bool keepSpeechPrivate(const QString& home);
QString speechSocket(const QString& home);

// A speech server of the test's own on a Unix socket, speaking just enough of
// speech-dispatcher's protocol (SSIP) for Qt's engine, and able to stop
// answering, as a real server does without a sound device.
class FakeSpeechServer : public QObject
{
public:
    enum class Behaviour
    {
        NeverAnswers,       // accepts connections, reads, answers nothing
        SilentOnceSpeaking, // answers until it has taken a text and begun to
                            // speak it, then never again
        NoHungarian,        // answers everything, but has no Hungarian voice
        NoVoices,           // answers everything, but has no voice at all, as a
                            // server without a speech module
        AnswersAll,         // answers everything, with the Hungarian voice
    };

    FakeSpeechServer(Behaviour behaviour, const QString& socketPath);

    // Closes every connection, as a server does that ends.
    void hangUp();
    // Answers from now on, what it was asked while silent first, as a server
    // does that was only slow.
    void startAnswering();
    // Whether a client has connected.
    bool connected() const { return !m_clients.isEmpty(); }
    // Whether every client has gone, and all it sent before it went has been
    // read: nothing more can come.
    bool clientsGone() const;

    // The commands received, one a line, and the texts given to speak.
    QStringList commands;
    QStringList texts;

private:
    void serve(QLocalSocket* client);
    // Logged: a command of those asked while silent, logged when it came.
    void answer(QLocalSocket* client, const QByteArray& line, bool logged = false);

    Behaviour m_behaviour;
    QLocalServer m_server;
    QList<QLocalSocket*> m_clients;
    // What was asked while silent, by whom.
    QList<QPair<QLocalSocket*, QByteArray>> m_unanswered;
    bool m_silent = false;
    bool m_receivingText = false;
    QStringList m_textLines;
};
