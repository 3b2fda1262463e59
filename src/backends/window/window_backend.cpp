// The SDL2 window behind the program: its events, its keys in a short
// queue, and the sweep's pace; the picture goes through the drawing path
// taken (surface_path.cpp, renderer_path.cpp), the tone through the beep
// (window_beep.cpp). The other files of this folder and of x11/ call SDL
// too, each for one thing: keys, starting the video, size, full screen, the
// icon, and what SDL leaves to the program on X11.
#define SDL_MAIN_HANDLED
#include "backends/window/window_backend.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "backends/window/renderer_path.h"
#include "backends/window/sdl_keys.h"
#include "backends/window/surface_path.h"
#include "backends/window/visible_video.h"
#include "backends/window/window_icon.h"
#include "backends/window/window_size.h"
#include "backends/window/x11/x11_faults.h"
#include "base/message_catalog.h"
#include "base/pixel_block.h"
#include "base/program_stop.h"

namespace tessal {

namespace {

std::uint64_t ticksOf(long microseconds) {
    if (microseconds <= 0) {
        return 0;
    }
    return SDL_GetPerformanceFrequency() * static_cast<std::uint64_t>(microseconds) / 1000000;
}

bool isLetterC(const char* text) {
    return std::strcmp(text, "c") == 0 || std::strcmp(text, "C") == 0;
}

}  // namespace

WindowBackend::SdlSession::SdlSession() {
    // main() is the program's own, not SDL's wrapper around it.
    SDL_SetMainReady();
    std::string reason;
    if (!startVisibleVideo(reason)) {
        throw WindowUnavailable(reason);
    }
}

WindowBackend::SdlSession::~SdlSession() {
    SDL_Quit();
}

void WindowBackend::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

WindowBackend::WindowBackend(const WindowOptions& options)
    : tallPixels_(options.tallPixels),
      frameTicks_(ticksOf(options.frameMicroseconds)),
      deadlines_(frameTicks_),
      columns_(options.panel ? sideBySideWidth : screenWidth) {
    const PixelBlock block =
        pixelBlock(openingScale(options.scale, tallPixels_, columns_), tallPixels_);
    // Shown once its size hints and full screen are set, so that the window
    // manager meets the window as it is meant to be.
    const std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window_.reset(SDL_CreateWindow("Tessalvorkantion", SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, columns_ * block.wide,
                                   screenHeight * block.tall, flags));
    if (window_ == nullptr) {
        throw sdlFailure(tr("SDL could not open the window"));
    }
    setWindowIcon(window_.get());
    const DrawingLayout layout{tallPixels_, columns_};
    drawing_ = SurfacePath::openIfInDevicePixels(window_.get(), layout);
    if (drawing_ == nullptr) {
        drawing_ = std::make_unique<RendererPath>(window_.get(), layout);
    }
    // After the renderer: SDL's OpenGL renderer makes the X window anew.
    setMinimumWindowSize(window_.get(), tallPixels_, columns_);
    if (options.fullscreen) {
        fullScreen_.enter(window_.get());
    }
    SDL_ShowWindow(window_.get());
    SDL_ShowCursor(fullScreen_.isOn() ? SDL_DISABLE : SDL_ENABLE);
    SDL_StartTextInput();
}

WindowBackend::~WindowBackend() = default;

// Only what changed since the last present goes to the display.
void WindowBackend::present(const Framebuffer& picture) {
    takeChanges(picture, shown_, changes_);
    panelChanges_.count = 0;
    presentChanges();
}

// Without room for the panel the picture is shown alone.
void WindowBackend::presentWithPanel(const Framebuffer& picture, const Panel& panel) {
    if (columns_ != sideBySideWidth) {
        present(picture);
        return;
    }
    takeChanges(picture, shown_, changes_);
    takeChanges(panel.picture, panelShown_, panelChanges_);
    presentChanges();
}

void WindowBackend::presentChanges() {
    if (changes_.count == 0 && panelChanges_.count == 0) {
        return;
    }
    drawing_->showChanges(shownPicture());
}

ShownPicture WindowBackend::shownPicture() const {
    return {shown_, changes_, panelShown_, panelChanges_};
}

std::optional<Key> WindowBackend::pollKey() {
    stopIfClosed();
    pumpEvents();
    return keys_.take();
}

Key WindowBackend::waitKey() {
    stopIfClosed();
    for (;;) {
        if (std::optional<Key> key = keys_.take()) {
            return *key;
        }
        SDL_Event event;
        if (SDL_WaitEvent(&event) != 0) {
            handleEvent(event);
        } else {
            SDL_Delay(10);  // an error from SDL: try again, but do not spin
        }
    }
}

void WindowBackend::beep() {
    beep_.play();
}

void WindowBackend::endOnLostDisplay(LostDisplayHandler* handler) {
    endOnLostXServer(handler);
}

void WindowBackend::holdFrame() {
    stopIfClosed();
    if (frameTicks_ == 0) {
        pumpEvents();
        return;
    }
    waitUntil(deadlines_.next(SDL_GetPerformanceCounter()));
}

// Waits to the millisecond; the deadlines are absolute, so returning within
// the last millisecond never lets the sweep drift.
void WindowBackend::waitUntil(std::uint64_t until) {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    pumpEvents();
    for (;;) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        if (now >= until) {
            return;
        }
        const auto milliseconds = static_cast<int>((until - now) * 1000 / frequency);
        if (milliseconds == 0) {
            return;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, milliseconds) != 0) {
            handleEvent(event);
        }
    }
}

void WindowBackend::stopIfClosed() const {
    if (closed_) {
        throw ProgramStop{0};
    }
}

void WindowBackend::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handleEvent(event);
    }
}

void WindowBackend::handleEvent(const SDL_Event& event) {
    const bool afterBreak = std::exchange(breakJustTyped_, false);
    const bool afterKeypadDecimal = std::exchange(keypadDecimalJustPressed_, false);
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            throw ProgramStop{0};
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    drawing_->showAgain(shownPicture());
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:  // Direct3D loses every texture with its device
            drawing_->showAfterReset(true, shownPicture());
            break;
        case SDL_RENDER_TARGETS_RESET:
            drawing_->showAfterReset(false, shownPicture());
            break;
        case SDL_KEYDOWN:
            handleKeyDown(event.key);
            break;
        case SDL_TEXTINPUT:
            // Should the system also type the letter of Ctrl+C, it must not follow the Break.
            if (!(afterBreak && isLetterC(event.text.text))) {
                queueText(event.text.text,
                          afterKeypadDecimal ? TextOrigin::KeypadDecimal : TextOrigin::AnyKey);
            }
            break;
    }
}

void WindowBackend::handleKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (isKeypadDecimal(key, event.keysym.scancode)) {
        // Its character comes as the text input that follows (with NumLock on).
        keypadDecimalJustPressed_ = true;
        return;
    }
    if (isFullscreenToggle(key, event.keysym.mod)) {
        // Held down, the key would flicker between window and full screen.
        if (event.repeat == 0) {
            toggleFullscreen();
        }
        return;
    }
    if (std::optional<Key> mapped = keyWithoutCharacter(key, event.keysym.mod)) {
        breakJustTyped_ = key == SDLK_c && mapped->code == keycode::breakKey;
        queueKey(*mapped);
    }
}

void WindowBackend::queueText(const char* text, TextOrigin origin) {
    const TextKeys typed = keysOfText(text, origin);
    for (std::size_t index = 0; index < typed.count; ++index) {
        queueKey(typed.keys[index]);
    }
}

// A full queue drops the new key and beeps, as the PC keyboard buffer did.
void WindowBackend::queueKey(Key key) {
    if (!keys_.push(key)) {
        beep();
    }
}

void WindowBackend::toggleFullscreen() {
    fullScreen_.toggle(window_.get());
    // Nothing in the program uses the mouse; in full screen the pointer only covers the picture.
    SDL_ShowCursor(fullScreen_.isOn() ? SDL_DISABLE : SDL_ENABLE);
    drawing_->showAgain(shownPicture());
}

}  // namespace tessal
