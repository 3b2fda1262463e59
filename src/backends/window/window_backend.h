// The program's window: shows the picture scaled up sharply, turns SDL's
// keyboard events into the program's keys, beeps and paces the sweep. It owns
// SDL from SDL_Init to SDL_Quit, so only one may exist at a time.
//
// Implements every call of ScreenBackend, presentWithPanel too: opened with
// room for the explanation panel, it shows the panel to the right of the
// picture at the same scale. Keeps its own copy of what it shows for redraws
// after the window was covered, resized or its device reset. Owns its parts:
// the drawing path the display asks for (surface_path.h or
// renderer_path.h, only the one taken) and the beep (window_beep.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "backends/frame_deadlines.h"
#include "backends/key_queue.h"
#include "backends/window/drawing_path.h"
#include "backends/window/picture_changes.h"
#include "backends/window/window_beep.h"
#include "backends/window/window_full_screen.h"
#include "backends/window/window_options.h"
#include "backends/window/window_unavailable.h"
#include "base/framebuffer.h"
#include "base/key.h"
#include "base/screen_backend.h"
#include "base/side_by_side.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace tessal {

enum class TextOrigin;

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
    // SDL from SDL_Init to SDL_Quit; the first member, so that it ends last.
    struct SdlSession {
        SdlSession();
        ~SdlSession();
        SdlSession(const SdlSession&) = delete;
        SdlSession& operator=(const SdlSession&) = delete;
    };
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };

    void stopIfClosed() const;
    void pumpEvents();
    void handleEvent(const SDL_Event& event);
    void handleKeyDown(const SDL_KeyboardEvent& event);
    void queueText(const char* text, TextOrigin origin);
    void queueKey(Key key);
    void toggleFullscreen();
    void presentChanges();
    ShownPicture shownPicture() const;
    void waitUntil(std::uint64_t until);

    SdlSession session_;
    bool tallPixels_;
    std::uint64_t frameTicks_;
    FrameDeadlines deadlines_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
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
    // After the window, so that it goes first.
    std::unique_ptr<DrawingPath> drawing_;
    WindowBeep beep_;
};

}  // namespace tessal
