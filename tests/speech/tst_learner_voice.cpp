// The voice as a learner's desktop has it: no speech server runs, and the
// engine's client library starts the desktop's speech-dispatcher itself
// (learner_voice.sh gives it a home, configuration and runtime folder of
// their own). The desktop names a locale that the system has not installed,
// in which speech-dispatcher refuses to start; the voice must be found all
// the same.
#include "core/common/text_to_speech_speaker.h"

#include <QTest>
#include <clocale>
#include <locale.h>

class TstLearnerVoice : public QObject
{
    Q_OBJECT

private slots:
    void findsTheVoiceWhereTheLocaleIsNotInstalled();
};

void TstLearnerVoice::findsTheVoiceWhereTheLocaleIsNotInstalled()
{
    if (qEnvironmentVariableIsEmpty("ZIMBO_LEARNER_SESSION"))
        QSKIP("run by learner_voice.sh, which gives the server a home of its own");
    locale_t installed = newlocale(LC_ALL_MASK, "", locale_t(nullptr));
    if (installed)
        freelocale(installed);
    QVERIFY2(!installed, "the locale of the environment is installed: nothing is tried");
    QVERIFY(qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS"));

    TextToSpeechSpeaker speaker;
    speaker.voice();
    // Not answering in the search limit would be reported first: the result
    // that counts is the one after it.
    QTRY_VERIFY_WITH_TIMEOUT(speaker.voice() != Speaker::Voice::Unknown &&
                                 speaker.voice() != Speaker::Voice::NoAnswer,
                             30000);
    QCOMPARE(speaker.voice(), Speaker::Voice::Hungarian);
}

QTEST_GUILESS_MAIN(TstLearnerVoice)
#include "tst_learner_voice.moc"
