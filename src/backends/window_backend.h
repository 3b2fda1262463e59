// The program's window: shows the picture scaled up sharply, turns SDL's
// keyboard events into the program's keys, beeps and paces the sweep. It owns
// SDL from SDL_Init to SDL_Quit, so only one may exist at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "base/framebuffer.h"
#include "base/key.h"
#include "base/screen_backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace tessal {

struct WindowOptions {
    int scale = 0;            // whole multiple of the picture; 0: the largest fitting the desktop
    bool fullscreen = false;  // start in desktop full screen
    bool tallPixels = false;  // pixels 1.2 times as tall as wide, the picture shown 320:240
    long frameMicroseconds = 4000000 / 61;  // the 61-frame sweep in about 4 s; 0: no pace
};

// SDL could not give a window; what() carries SDL's reason.
class WindowUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A rectangle in output pixels.
struct PictureArea {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PictureArea&, const PictureArea&) = default;
};

// Where the picture goes in an output of the given pixel size: the largest
// whole multiple that fits, centred; shrunk in shape only when even one
// multiple does not fit.
PictureArea pictureArea(int outputWidth, int outputHeight, bool tallPixels);

class WindowBackend final : public ScreenBackend {
public:
    // Opens the window, or throws WindowUnavailable. Sound is optional.
    explicit WindowBackend(const WindowOptions& options);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    void present(const Framebuffer& picture) override;
    std::optional<Key> pollKey() override;
    Key waitKey(const Framebuffer& picture) override;
    void beep() override;
    void holdFrame(const Framebuffer& picture) override;

private:
    static constexpr std::size_t queueLength = 16;
    static constexpr int beepRate = 44100;
    static constexpr std::size_t beepLength = beepRate * 12 / 100;  // 0.12 s

    void open(const WindowOptions& options);
    bool createTexture();
    void openAudio();
    void close();
    void stopIfClosed() const;
    void pumpEvents();
    void handleEvent(const SDL_Event& event);
    void handleKeyDown(const SDL_KeyboardEvent& event);
    void queueText(const char* text);
    void queueKey(Key key);
    std::optional<Key> takeKey();
    void toggleFullscreen();
    void redraw();
    void render();
    void waitUntil(std::uint64_t until);

    bool tallPixels;
    std::uint64_t frameTicks;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::uint32_t audioDevice = 0;  // 0: no sound
    bool audioTried = false;
    bool closed = false;
    bool breakJustTyped = false;
    const Framebuffer* lastPicture = nullptr;
    std::uint64_t deadline = 0;  // 0: no sweep being paced
    std::array<Key, queueLength> keys{};
    std::size_t firstKey = 0;
    std::size_t keyCount = 0;
    std::array<std::uint32_t, screenWidth * screenHeight> rgbPixels{};
    std::array<std::int16_t, beepLength> beepSamples{};
};

}  // namespace tessal
