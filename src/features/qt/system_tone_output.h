#pragma once
// The tone output of the system the program is built for: Qt Multimedia's default audio output
// on Linux (qt_tone_output.h), the Windows wave output (waveOut) on Windows. Without a sound
// device the tones are silent and the player keeps its timing.

#include <memory>

#include "features/tone_player.h"

namespace zb {

std::unique_ptr<ToneOutput> MakeSystemToneOutput();

}  // namespace zb
