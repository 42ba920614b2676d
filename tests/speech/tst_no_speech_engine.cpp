// The voice where Qt has no speech engine at all, as without Qt's
// speech-dispatcher plugin: Qt looks for its engines only once in a process,
// so this runs in a process of its own, with a plugin path that has none.
#include "core/common/text_to_speech_speaker.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

class TstNoSpeechEngine : public QObject
{
    Q_OBJECT

private slots:
    void namesThePluginToInstall();
};

void TstNoSpeechEngine::namesThePluginToInstall()
{
    QTemporaryDir noPlugins;
    QVERIFY(noPlugins.isValid());
    QCoreApplication::setLibraryPaths({noPlugins.path()});
    QVERIFY(QTextToSpeech::availableEngines().isEmpty());
    TextToSpeechSpeaker speaker;
    speaker.voice();
    QTRY_VERIFY_WITH_TIMEOUT(speaker.voice() != Speaker::Voice::Unknown, 10000);
    QCOMPARE(speaker.voice(), Speaker::Voice::Missing);
    QCOMPARE(voiceTip(speaker.voice(), speaker.missingPackage()),
             QStringLiteral("No Hungarian voice: install qt6-speech-speechd-plugin"));
}

QTEST_GUILESS_MAIN(TstNoSpeechEngine)
#include "tst_no_speech_engine.moc"
