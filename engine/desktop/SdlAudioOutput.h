#pragma once

#include "engine/audio/AudioEngine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The sound card: each frame the engine's mix for that frame's time is rendered on the main thread
// and queued to an SDL audio device (mono float), so voices keep the same time as with the null
// output and the mixer is never touched from the device's thread. SDL_AUDIODRIVER picks the driver
// ("dummy" or "disk" in tests).
class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    // Queued sound beyond this is dropped, so a stalled device cannot build up a growing delay.
    static constexpr float kMaxLatencySeconds = 0.25f;

    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default device; false (with SDL's reason logged) when there is none.
    bool Open();
    void Close();
    bool isOpen() const { return device_ != 0; }

    // Opens a device and makes it the engine's output; without a device the engine keeps its null
    // output and the game runs silent. The desktop app calls this once after creating the game.
    static bool OpenFor(AudioEngine& engine);

    void Pump(AudioEngine& engine, float seconds) override;

    // Frames waiting in the device's queue.
    std::size_t queuedFrames() const;

private:
    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    double pendingFrames_ = 0; // the fraction of a frame not rendered yet
    std::vector<float> block_;
};

} // namespace engine
