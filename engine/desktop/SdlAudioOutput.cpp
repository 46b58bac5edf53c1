/*
 * Turns elapsed game time into mono float samples and queues them on an SDL device. Open starts
 * SDL's audio and the device, Pump renders and queues the sound for the time that has passed, and
 * Close undoes whatever part of Open succeeded. While no device is open, Pump still moves the
 * engine's time on.
 */
#include "engine/desktop/SdlAudioOutput.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace engine {

namespace {
constexpr std::size_t kBlockFrames = 2048;
// 44100 frames a second for 0.25 s is 11025 frames, or 44100 bytes at 4 bytes a float.
constexpr std::size_t kMaxQueuedBytes = static_cast<std::size_t>(SdlAudioOutput::kSampleRate * SdlAudioOutput::kMaxLatencySeconds) * sizeof(float);
} // namespace

SdlAudioOutput::SdlAudioOutput() : block_(kBlockFrames) {}

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open() {
    if (isOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    subsystemStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning(std::string("no sound device: ") + SDL_GetError());
        Close();
        return false;
    }
    // SDL opens a device paused; nothing queued would play without this.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
    pendingFrames_ = 0;
}

bool SdlAudioOutput::OpenFor(AudioEngine& engine) {
    auto output = std::make_unique<SdlAudioOutput>();
    if (!output->Open()) return false;
    engine.SetOutput(std::move(output));
    return true;
}

void SdlAudioOutput::Pump(AudioEngine& engine, float seconds) {
    if (!isOpen()) {
        engine.Advance(seconds);
        return;
    }
    // The whole queue is dropped, not just the excess, and before this call's sound is added.
    if (SDL_GetQueuedAudioSize(device_) > kMaxQueuedBytes) SDL_ClearQueuedAudio(device_);
    pendingFrames_ += std::max(seconds, 0.f) * kSampleRate;
    // Only whole frames can be rendered, so the fraction is carried over. A call of 0.0125 s is
    // worth 551.25 frames: 551 are rendered and 0.25 is kept, and the fourth such call renders
    // 552.
    auto frames = static_cast<std::size_t>(std::floor(pendingFrames_));
    pendingFrames_ -= static_cast<double>(frames);
    while (frames > 0) {
        // A long step goes out in blocks: 5000 frames become 2048, 2048 and 904. SDL copies what
        // it is given, so block_ can be refilled at once.
        const std::size_t count = std::min(frames, block_.size());
        engine.Render(block_.data(), count, kSampleRate);
        SDL_QueueAudio(device_, block_.data(), static_cast<Uint32>(count * sizeof(float)));
        frames -= count;
    }
}

std::size_t SdlAudioOutput::queuedFrames() const {
    return isOpen() ? SDL_GetQueuedAudioSize(device_) / sizeof(float) : 0;
}

} // namespace engine
