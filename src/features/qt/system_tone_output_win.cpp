#include "features/qt/system_tone_output.h"

#include <windows.h>
#include <mmsystem.h>

#include "features/wav_export.h"

namespace zb {
namespace {

// Tones as generated sine waves on the default wave output device (the samples of the WAV
// export). waveOutWrite returns at once and the device plays on, so the player's timers and
// the windows keep running; Beep would hold the program for the whole tone.
class WaveToneOutput : public ToneOutput {
public:
    WaveToneOutput() {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = kWavSampleRate;
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = kWavSampleRate * 2;
        if (waveOutOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
            device_ = nullptr;  // no sound device: every tone is silent
    }

    ~WaveToneOutput() override {
        if (!device_) return;
        Silence();
        waveOutClose(device_);
    }

    void Sound(int frequencyHz, int durationMs) override {
        if (!device_) return;
        Silence();
        samples_ = ToneSamples(frequencyHz, durationMs, kWavSampleRate);
        if (samples_.empty()) return;
        header_ = WAVEHDR{};
        header_.lpData = reinterpret_cast<LPSTR>(samples_.data());
        header_.dwBufferLength = static_cast<DWORD>(samples_.size() * sizeof(int16_t));
        if (waveOutPrepareHeader(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) return;
        prepared_ = true;
        waveOutWrite(device_, &header_, sizeof header_);  // a failing device stays silent
    }

    void Silence() override {
        if (!device_ || !prepared_) return;
        waveOutReset(device_);  // ends the tone and hands the buffer back
        waveOutUnprepareHeader(device_, &header_, sizeof header_);
        prepared_ = false;
    }

private:
    HWAVEOUT device_ = nullptr;
    WAVEHDR header_{};
    std::vector<int16_t> samples_;
    bool prepared_ = false;
};

}  // namespace

std::unique_ptr<ToneOutput> MakeSystemToneOutput() { return std::make_unique<WaveToneOutput>(); }

}  // namespace zb
