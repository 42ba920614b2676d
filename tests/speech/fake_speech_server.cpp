/*
 * Plays the server end of a speech connection over a local socket, driven by Qt's event loop. The
 * environment is pointed at the socket first, then the constructor listens, and every whole line a
 * client sends passes from serve() to answer(), which records it and picks a reply. Whether a line
 * is a command or text to speak, and whether it gets a reply, depends on two flags that belong to
 * the server and not to a connection, so clients share them.
 */
#include "fake_speech_server.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <utility>

QString speechSocket(const QString& home)
{
    return home + QStringLiteral("/speechd.sock");
}

bool keepSpeechPrivate(const QString& home)
{
    // The client library starts "speech-dispatcher --spawn" where it finds no
    // server; the user configuration here makes that decline.
    const QString config = home + QStringLiteral("/config");
    const QString runtime = home + QStringLiteral("/run");
    if (!QDir().mkpath(config + QStringLiteral("/speech-dispatcher")) || !QDir().mkpath(runtime))
        return false;
    QFile conf(config + QStringLiteral("/speech-dispatcher/speechd.conf"));
    if (!conf.open(QIODevice::WriteOnly) || conf.write("DisableAutoSpawn\n") < 0)
        return false;
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The environment changes only after the folders and the configuration exist, so a false
    // return leaves it as it was.
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + speechSocket(home).toLocal8Bit());
    return true;
}

FakeSpeechServer::FakeSpeechServer(Behaviour behaviour, const QString& socketPath)
    : m_behaviour(behaviour), m_silent(behaviour == Behaviour::NeverAnswers)
{
    // A socket file left behind by a server that ended abruptly would make listen() fail.
    QLocalServer::removeServer(socketPath);
    if (!m_server.listen(socketPath))
        qFatal("The fake speech server cannot listen at %s", qPrintable(socketPath));
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so all are taken.
        while (QLocalSocket* client = m_server.nextPendingConnection())
            serve(client);
    });
}

void FakeSpeechServer::hangUp()
{
    // Listening stops before the connections drop, so a client that reconnects at once finds no
    // server.
    m_server.close();
    for (QLocalSocket* client : std::as_const(m_clients))
        client->abort();
}

void FakeSpeechServer::startAnswering()
{
    // The behaviour must change before the replay, or answer() would queue each line again.
    m_behaviour = Behaviour::AnswersAll;
    m_silent = false;
    const auto unanswered = std::exchange(m_unanswered, {});
    for (const auto& [client, line] : unanswered) {
        if (client->state() == QLocalSocket::ConnectedState)
            answer(client, line, true);
    }
}

void FakeSpeechServer::serve(QLocalSocket* client)
{
    m_clients.append(client);
    auto readLines = [this, client] {
        while (client->canReadLine())
            answer(client, client->readLine());
    };
    connect(client, &QLocalSocket::readyRead, this, readLines);
    // What came just before the client went is read still.
    connect(client, &QLocalSocket::disconnected, this, readLines);
}

bool FakeSpeechServer::clientsGone() const
{
    // This is also true before any client has come, so a caller checks connected() as well.
    for (const QLocalSocket* client : m_clients) {
        if (client->state() != QLocalSocket::UnconnectedState || client->canReadLine())
            return false;
    }
    return true;
}

void FakeSpeechServer::answer(QLocalSocket* client, const QByteArray& rawLine, bool logged)
{
    const QString line = QString::fromUtf8(rawLine).trimmed();
    if (m_silent && m_behaviour == Behaviour::NeverAnswers) {
        m_unanswered.append({client, rawLine});
        commands.append(line);
        return;
    }
    if (m_receivingText) {
        // The text of SPEAK ends with a line of a single full stop.
        if (line != QLatin1String(".")) {
            // The lines "egy", "két" and "." add one entry to texts, the first two joined by a
            // line feed.
            m_textLines.append(line);
            return;
        }
        m_receivingText = false;
        texts.append(m_textLines.join(QLatin1Char('\n')));
        m_textLines.clear();
        if (m_silent)
            return;
        client->write("225-1\r\n225 OK MESSAGE QUEUED\r\n");
        // The event that the message began to sound: message 1 of client 1.
        client->write("701-1\r\n701-1\r\n701 BEGIN\r\n");
        // The flag is set after the writes, so the client learns that speech began but never that
        // it ended.
        if (m_behaviour == Behaviour::SilentOnceSpeaking)
            m_silent = true;
        return;
    }
    if (!logged)
        commands.append(line);
    // SPEAK is noted before the check for silence, so text sent without waiting for a reply still
    // lands in texts, not in commands.
    const QString command = line.toUpper();
    if (command == QLatin1String("SPEAK"))
        m_receivingText = true;
    if (m_silent)
        return;

    QByteArray reply;
    if (command == QLatin1String("SPEAK")) {
        reply = "230 OK RECEIVING DATA\r\n";
    } else if (command == QLatin1String("LIST OUTPUT_MODULES")) {
        reply = "250-espeak-ng\r\n250 OK MODULE LIST SENT\r\n";
    } else if (command == QLatin1String("GET OUTPUT_MODULE")) {
        reply = "251-espeak-ng\r\n251 OK GET RETURNED\r\n";
    } else if (command == QLatin1String("LIST SYNTHESIS_VOICES")) {
        // A variant comes first, as in espeak-ng's list: the plain voice must
        // be chosen by its name.
        if (m_behaviour != Behaviour::NoVoices)
            reply = "249-English (America)\ten-US\tnone\r\n";
        // NoVoices sends the closing line alone, NoHungarian one voice before it, and the others
        // four.
        if (m_behaviour != Behaviour::NoVoices && m_behaviour != Behaviour::NoHungarian) {
            reply += "249-Hungarian+Adam\thu\tAdam\r\n"
                     "249-Hungarian\thu\tnone\r\n"
                     "249-Hungarian+Zac\thu\tZac\r\n";
        }
        reply += "249 OK VOICE LIST SENT\r\n";
    } else if (command.startsWith(QLatin1String("GET "))) {
        // GET OUTPUT_MODULE also starts with "GET ", so its own branch has to come before this
        // one.
        reply = "251-0\r\n251 OK GET RETURNED\r\n";
    } else if (command.startsWith(QLatin1String("CANCEL"))) {
        reply = "213 OK CANCELED\r\n";
    } else {
        reply = "200 OK\r\n";
    }
    client->write(reply);
}
