#pragma once

// The speaker of the real program: the voice of Qt's TextToSpeech where the
// build has it, and silence where it has not.
#ifdef ZIMBO_HAVE_SPEECH
#include "core/common/text_to_speech_speaker.h"
using SystemSpeaker = TextToSpeechSpeaker;
#else
#include "core/common/speaker.h"
using SystemSpeaker = NoSpeaker;
#endif
