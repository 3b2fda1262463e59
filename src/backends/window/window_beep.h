// The window's one tone: a short square wave, played on SDL's audio device,
// which is opened at the first beep only (most runs never beep, and looking
// for a sound card costs time). Without sound it is silently nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessal {

class WindowBeep {
public:
    WindowBeep() = default;
    ~WindowBeep();
    WindowBeep(const WindowBeep&) = delete;
    WindowBeep& operator=(const WindowBeep&) = delete;

    // Plays the tone from its start; beeps in a row restart it rather than
    // pile up behind each other.
    void play();

private:
    static constexpr int rate = 44100;
    static constexpr std::size_t length = rate * 12 / 100;  // 0.12 s

    void open();

    std::uint32_t device_ = 0;  // 0: no sound
    bool tried_ = false;
    std::array<std::int16_t, length> samples_{};
};

}  // namespace tessal
