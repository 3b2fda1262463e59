// The program's window: shows the picture scaled up sharply, turns SDL's
// keyboard events into the program's keys, beeps and paces the sweep. It owns
// SDL from SDL_Init to SDL_Quit, so only one may exist at a time.
//
// Implements every call of ScreenBackend, presentWithPanel too: opened with
// room for the explanation panel, it shows the panel to the right of the
// picture at the same scale. Keeps its own copy of what it shows for redraws
// after the window was covered, resized or its device reset.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "backends/frame_deadlines.h"
#include "backends/key_queue.h"
#include "backends/picture_area.h"
#include "backends/window/picture_changes.h"
#include "backends/window/window_full_screen.h"
#include "backends/window/window_options.h"
#include "base/framebuffer.h"
#include "base/key.h"
#include "base/screen_backend.h"
#include "base/side_by_side.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace tessal {

enum class TextOrigin;

// SDL could not give a window; what() carries SDL's reason.
class WindowUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WindowBackend final : public ScreenBackend {
public:
    // Opens the window, or throws WindowUnavailable. Sound is optional.
    explicit WindowBackend(const WindowOptions& options);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    void present(const Framebuffer& picture) override;
    void presentWithPanel(const Framebuffer& picture, const Panel& panel) override;
    std::optional<Key> pollKey() override;
    Key waitKey() override;
    void beep() override;
    void holdFrame() override;
    void endOnLostDisplay(LostDisplayHandler* handler) override;

private:
    static constexpr int beepRate = 44100;
    static constexpr std::size_t beepLength = beepRate * 12 / 100;  // 0.12 s
    static constexpr int windowIconSize = 64;

    // SDL from SDL_Init to SDL_Quit; the first member, so that it ends last.
    struct SdlSession {
        SdlSession();
        ~SdlSession();
        SdlSession(const SdlSession&) = delete;
        SdlSession& operator=(const SdlSession&) = delete;
    };
    struct SdlDeleter {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
        void operator()(SDL_Surface* surface) const;
    };

    void setIcon();
    bool surfaceIsInDevicePixels();
    void openRenderer();
    static int noteResize(void* backend, SDL_Event* event);
    void createTexture();
    void openAudio();
    void stopIfClosed() const;
    void pumpEvents();
    void handleEvent(const SDL_Event& event);
    void handleKeyDown(const SDL_KeyboardEvent& event);
    void queueText(const char* text, TextOrigin origin);
    void queueKey(Key key);
    void toggleFullscreen();
    void presentChanges();
    void presentOnSurface();
    void presentOnRenderer();
    void placeOnSurface(int width, int height);
    void redraw();
    void render();
    void renderSurface();
    void waitUntil(std::uint64_t until);

    SdlSession session_;
    bool tallPixels_;
    std::uint64_t frameTicks_;
    FrameDeadlines deadlines_;
    std::unique_ptr<SDL_Window, SdlDeleter> window_;
    std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
    std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
    std::uint32_t audioDevice_ = 0;  // 0: no sound
    bool audioTried_ = false;
    bool closed_ = false;
    bool breakJustTyped_ = false;
    bool keypadDecimalJustPressed_ = false;
    WindowFullScreen fullScreen_;
    KeyQueue keys_;
    // The picture last presented: presents compare against it, redraws start
    // here. With room for the panel (640 columns), the same for the panel.
    int columns_ = screenWidth;
    Framebuffer shown_{};
    PictureChanges changes_{};
    Framebuffer panelShown_{};
    PictureChanges panelChanges_{};
    // Drawing straight into the window's pixels, or through SDL's renderer.
    bool onSurface_ = false;
    SDL_Surface* surface_ = nullptr;  // the window's, valid until it is resized
    bool surfaceDrawn_ = false;       // it holds the whole picture: not resized since
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
    PixelRect surfaceArea_{};
    PixelRect surfacePanelArea_{};
    std::array<std::uint32_t, 4> surfaceColours_{};
    // The renderer's texture as ARGB pixels, `columns_` to a row.
    std::array<std::uint32_t, sideBySideWidth * screenHeight> rgbPixels_{};
    std::array<std::int16_t, beepLength> beepSamples_{};
};

}  // namespace tessal
