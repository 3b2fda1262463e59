#include "backends/window/window_beep.h"

#include <SDL.h>

#include <algorithm>

#include "platform/held_standard_error.h"

namespace tessal {

namespace {

constexpr int beepPitch = 800;
constexpr int beepVolume = 3000;  // of 32767: a hint, not an alarm

}  // namespace

WindowBeep::~WindowBeep() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
}

void WindowBeep::open() {
    // Without a sound card, ALSA writes eight lines of "ALSA lib ..." while
    // SDL looks for one; sound is optional, and so are its complaints.
    HeldStandardError probing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    // No changes allowed: SDL converts, so the tone is always `rate` samples a second.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        return;
    }
    probing.release();
    // A square wave faded in and out over 5 ms, so that it starts and ends without a click.
    constexpr long fade = rate / 200;
    constexpr long samples = static_cast<long>(length);
    for (long sample = 0; sample < samples; ++sample) {
        const bool high = sample * 2 * beepPitch / rate % 2 == 0;
        const long envelope = std::min({sample, samples - 1 - sample, fade});
        samples_[sample] =
            static_cast<std::int16_t>((high ? beepVolume : -beepVolume) * envelope / fade);
    }
}

void WindowBeep::play() {
    if (!tried_) {
        tried_ = true;
        open();
    }
    if (device_ == 0) {
        return;
    }
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples_.data(),
                   static_cast<std::uint32_t>(samples_.size() * sizeof(std::int16_t)));
    SDL_PauseAudioDevice(device_, 0);
}

}  // namespace tessal
