// The SDL2 window behind the program: the only code that talks to SDL. It
// shows one 320 x 200 picture, reads the keyboard into a short queue, plays
// one beep tone and paces the sweep; it draws nothing of its own.
#define SDL_MAIN_HANDLED
#include "backends/window/window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "backends/picture_area.h"
#include "backends/window/held_standard_error.h"
#include "backends/window/picture_changes.h"
#include "backends/window/sdl_keys.h"
#include "backends/window/visible_video.h"
#include "backends/window/window_size.h"
#include "backends/window/x11/x11_faults.h"
#include "base/palette.h"
#include "base/pixel_block.h"
#include "base/program_stop.h"
#include "icon/program_icon.h"

namespace tessal {

namespace {

constexpr int beepPitch = 800;
constexpr int beepVolume = 3000;  // of 32767: a hint, not an alarm

constexpr std::uint32_t argb(Rgb colour) {
    return 0xFF000000u | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
           colour.blue;
}

constexpr std::uint32_t argbPalette[4] = {argb(palette[0]), argb(palette[1]), argb(palette[2]),
                                          argb(palette[3])};

WindowUnavailable unavailable(const char* what) {
    return WindowUnavailable(std::string(what) + ": " + SDL_GetError());
}

std::uint64_t ticksOf(long microseconds) {
    if (microseconds <= 0) {
        return 0;
    }
    return SDL_GetPerformanceFrequency() * static_cast<std::uint64_t>(microseconds) / 1000000;
}

OutputPixels surfacePixels(const SDL_Surface& surface) {
    return {static_cast<std::uint32_t*>(surface.pixels), surface.pitch / 4};
}

// A new window surface is fresh memory the system hands out a page at a
// time, at the first write to each: thousands of faults for a large window,
// the most of its first present. Asked for all at once, they cost less.
void prepareSurfaceMemory(const SDL_Surface& surface) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(surface.pixels);
    const std::uintptr_t end = start + static_cast<std::uintptr_t>(surface.pitch) * surface.h;
    const std::uintptr_t first = start / page * page;
    // Without the kernel's support (before Linux 5.14) the pages come one by one, as before.
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    static_cast<void>(surface);
#endif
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

void WindowBackend::SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void WindowBackend::SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void WindowBackend::SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void WindowBackend::SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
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
        throw unavailable("SDL could not open the window");
    }
    setIcon();
    onSurface_ = surfaceIsInDevicePixels();
    if (onSurface_) {
        SDL_AddEventWatch(&WindowBackend::noteResize, this);
    } else {
        openRenderer();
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

// Writing the scaled picture into the window's own pixels needs neither a
// GPU context nor its threads and compiled shaders. It serves only where
// those pixels are the display's: HiDPI screens that measure windows in
// points (macOS, Wayland) take the renderer, which draws in device pixels.
bool WindowBackend::surfaceIsInDevicePixels() {
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    SDL_GetWindowSizeInPixels(window_.get(), &pixelWidth, &pixelHeight);
    if (width != pixelWidth || height != pixelHeight) {
        return false;
    }
    // The system's own window pixels, not a texture of SDL's renderer in disguise.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    return surface != nullptr && surface->format->BytesPerPixel == 4 && surface->w == pixelWidth &&
           surface->h == pixelHeight;
}

// SDL gives a resized window a new surface; the watch sees the size change as
// SDL posts it, before any present could draw into the old surface's place.
int WindowBackend::noteResize(void* backend, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && (event->window.event == SDL_WINDOWEVENT_RESIZED ||
                                           event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        static_cast<WindowBackend*>(backend)->surfaceDrawn_ = false;
    }
    return 0;
}

void WindowBackend::openRenderer() {
    // No vsync: present must not wait for the monitor, the sweep keeps its own pace.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (renderer_ == nullptr) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (renderer_ != nullptr) {
        createTexture();
    }
    if (texture_ == nullptr) {
        throw unavailable("SDL could not draw into the window");
    }
    // Until the first present, the window shows the empty screen.
    rgbPixels_.fill(argbPalette[0]);
    SDL_UpdateTexture(texture_.get(), nullptr, rgbPixels_.data(), columns_ * sizeof(std::uint32_t));
}

WindowBackend::~WindowBackend() {
    if (onSurface_) {
        SDL_DelEventWatch(&WindowBackend::noteResize, this);
    }
    if (audioDevice_ != 0) {
        SDL_CloseAudioDevice(audioDevice_);
    }
}

// The task bar and the window switcher show this until a desktop matches the
// window with the installed desktop entry and its icons; SDL keeps a copy.
void WindowBackend::setIcon() {
    IconPicture icon;
    drawProgramIcon(windowIconSize, icon);
    std::array<std::uint32_t, windowIconSize * windowIconSize> pixels{};
    for (int row = 0; row < windowIconSize; ++row) {
        for (int column = 0; column < windowIconSize; ++column) {
            const std::uint8_t colour = icon.pixels[row][column];
            pixels[row * windowIconSize + column] =
                colour == transparentPixel ? 0 : argbPalette[colour & 3];
        }
    }
    const std::unique_ptr<SDL_Surface, SdlDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), windowIconSize, windowIconSize, 32, windowIconSize * sizeof(std::uint32_t),
        SDL_PIXELFORMAT_ARGB8888));
    if (surface != nullptr) {
        SDL_SetWindowIcon(window_.get(), surface.get());
    }
}

void WindowBackend::createTexture() {
    // Blurred pixels would smear the one-pixel lines of the drawings.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, columns_, screenHeight));
}

void WindowBackend::openAudio() {
    // Without a sound card, ALSA writes eight lines of "ALSA lib ..." while
    // SDL looks for one; sound is optional, and so are its complaints.
    HeldStandardError probing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = beepRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    // No changes allowed: SDL converts, so the tone is always beepRate samples a second.
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audioDevice_ == 0) {
        return;
    }
    probing.release();
    // A square wave faded in and out over 5 ms, so that it starts and ends without a click.
    constexpr long fade = beepRate / 200;
    constexpr long length = static_cast<long>(beepLength);
    for (long sample = 0; sample < length; ++sample) {
        const bool high = sample * 2 * beepPitch / beepRate % 2 == 0;
        const long envelope = std::min({sample, length - 1 - sample, fade});
        beepSamples_[sample] =
            static_cast<std::int16_t>((high ? beepVolume : -beepVolume) * envelope / fade);
    }
}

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
    if (onSurface_) {
        presentOnSurface();
    } else {
        presentOnRenderer();
    }
}

void WindowBackend::presentOnSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) {
        return;
    }
    if (!surfaceDrawn_ || surface != surface_ || surface->w != surfaceWidth_ ||
        surface->h != surfaceHeight_) {
        renderSurface();  // a new surface holds nothing of the picture yet
        return;
    }
    std::array<SDL_Rect, 2 * changeBands> rectangles;
    int count = 0;
    for (std::size_t part = 0; part < changes_.count; ++part) {
        const PixelRect drawn = drawScaled(shown_, changes_.parts[part], surfaceArea_,
                                           surfaceColours_, surfacePixels(*surface));
        rectangles[count++] = {drawn.x, drawn.y, drawn.width, drawn.height};
    }
    for (std::size_t part = 0; part < panelChanges_.count; ++part) {
        const PixelRect drawn =
            drawScaled(panelShown_, panelChanges_.parts[part], surfacePanelArea_, surfaceColours_,
                       surfacePixels(*surface));
        rectangles[count++] = {drawn.x, drawn.y, drawn.width, drawn.height};
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), rectangles.data(), count);
}

void WindowBackend::presentOnRenderer() {
    // The panel's columns follow the picture's in the texture.
    const struct {
        const Framebuffer& shown;
        const PictureChanges& changes;
        int left;
    } layers[] = {{shown_, changes_, 0}, {panelShown_, panelChanges_, screenWidth}};
    for (const auto& layer : layers) {
        for (std::size_t index = 0; index < layer.changes.count; ++index) {
            const PixelRect& part = layer.changes.parts[index];
            for (int row = part.y; row < part.y + part.height; ++row) {
                for (int column = part.x; column < part.x + part.width; ++column) {
                    // Masked so that a stray value cannot read past the palette.
                    rgbPixels_[row * columns_ + layer.left + column] =
                        argbPalette[layer.shown.pixels[row][column] & 3];
                }
            }
            const SDL_Rect rectangle{layer.left + part.x, part.y, part.width, part.height};
            SDL_UpdateTexture(texture_.get(), &rectangle,
                              &rgbPixels_[part.y * columns_ + layer.left + part.x],
                              columns_ * sizeof(std::uint32_t));
        }
    }
    render();
}

void WindowBackend::redraw() {
    if (onSurface_) {
        render();
        return;
    }
    SDL_UpdateTexture(texture_.get(), nullptr, rgbPixels_.data(), columns_ * sizeof(std::uint32_t));
    render();
}

// The whole window again: after it was exposed, resized or switched to full screen.
void WindowBackend::render() {
    if (onSurface_) {
        renderSurface();
        return;
    }
    // The output size, not the window size: on HiDPI screens (macOS, Wayland)
    // the window is measured in points and would be drawn blurred.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const PictureArea area = pictureArea(width, height, tallPixels_, columns_);
    const SDL_Rect destination{area.x, area.y, area.width, area.height};
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &destination);
    SDL_RenderPresent(renderer_.get());
}

// A resized window gets a new surface: its size, its pixel format's colours
// and the picture's place are taken anew, the bars painted black.
void WindowBackend::renderSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) {
        return;
    }
    if (surfaceDrawn_ && surface == surface_) {
        // Only exposed or shown again: the pixels are still in place.
        SDL_UpdateWindowSurface(window_.get());
        return;
    }
    surface_ = surface;
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    surfaceDrawn_ = true;
    for (std::size_t colour = 0; colour < surfaceColours_.size(); ++colour) {
        surfaceColours_[colour] = SDL_MapRGB(surface->format, palette[colour].red,
                                             palette[colour].green, palette[colour].blue);
    }
    placeOnSurface(surface->w, surface->h);
    prepareSurfaceMemory(*surface);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    drawScaled(shown_, {0, 0, screenWidth, screenHeight}, surfaceArea_, surfaceColours_,
               surfacePixels(*surface));
    if (columns_ == sideBySideWidth) {
        drawScaled(panelShown_, {0, 0, screenWidth, screenHeight}, surfacePanelArea_,
                   surfaceColours_, surfacePixels(*surface));
    }
    SDL_UpdateWindowSurface(window_.get());
}

// The picture in the left part of what is shown, the panel, if any, in the
// right; both at the one scale.
void WindowBackend::placeOnSurface(int width, int height) {
    const PictureArea area = pictureArea(width, height, tallPixels_, columns_);
    const int pictureWidth = area.width * screenWidth / columns_;
    surfaceArea_ = {area.x, area.y, pictureWidth, area.height};
    surfacePanelArea_ = {area.x + pictureWidth, area.y, area.width - pictureWidth, area.height};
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
    // Opened at the first beep only: most runs never beep, and looking for a
    // sound card costs time.
    if (!audioTried_) {
        audioTried_ = true;
        openAudio();
    }
    if (audioDevice_ == 0) {
        return;
    }
    // Beeps in a row restart the tone rather than pile up behind each other.
    SDL_ClearQueuedAudio(audioDevice_);
    SDL_QueueAudio(audioDevice_, beepSamples_.data(),
                   static_cast<std::uint32_t>(beepSamples_.size() * sizeof(std::int16_t)));
    SDL_PauseAudioDevice(audioDevice_, 0);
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
                    render();
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:  // Direct3D loses every texture with its device
            createTexture();
            redraw();
            break;
        case SDL_RENDER_TARGETS_RESET:
            redraw();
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
    render();
}

}  // namespace tessal
