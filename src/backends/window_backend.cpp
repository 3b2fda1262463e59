// The SDL2 window behind the program: the only code that talks to SDL. It
// shows one 320 x 200 picture, reads the keyboard into a short queue, plays
// one beep tone and paces the sweep; it draws nothing of its own.
#define SDL_MAIN_HANDLED
#include "backends/window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "base/palette.h"
#include "base/program_stop.h"
#include "keys/code_page.h"

namespace tessal {

namespace {

// 320:240 is the 4:3 shape of the monitor the picture was drawn for.
constexpr int tallPictureHeight = 240;
constexpr int beepPitch = 800;
constexpr int beepVolume = 3000;  // of 32767: a hint, not an alarm

int pictureHeight(bool tallPixels) {
    return tallPixels ? tallPictureHeight : screenHeight;
}

constexpr std::uint32_t argb(Rgb colour) {
    return 0xFF000000u | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
           colour.blue;
}

constexpr std::uint32_t argbPalette[4] = {argb(palette[0]), argb(palette[1]), argb(palette[2]),
                                          argb(palette[3])};

WindowUnavailable unavailable(const char* what) {
    return WindowUnavailable(std::string(what) + ": " + SDL_GetError());
}

// The largest whole multiple that leaves a tenth of the desktop for the title
// bar, the borders and the task bar.
int fittingScale(int height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1;
    }
    const int byWidth = usable.w * 9 / 10 / screenWidth;
    const int byHeight = usable.h * 9 / 10 / height;
    return std::max(1, std::min(byWidth, byHeight));
}

std::uint64_t ticksOf(long microseconds) {
    if (microseconds <= 0) {
        return 0;
    }
    return SDL_GetPerformanceFrequency() * static_cast<std::uint64_t>(microseconds) / 1000000;
}

struct KeyMapping {
    SDL_Keycode sdlKey;
    Key key;
};

// The keys that type no character, as the PC keyboard reports them. Keys
// that type one come as text input, and must not be queued twice.
constexpr KeyMapping keysWithoutCharacter[] = {
    {SDLK_RETURN, Key::character(keycode::enter)},
    {SDLK_KP_ENTER, Key::character(keycode::enter)},
    {SDLK_ESCAPE, Key::character(keycode::escape)},
    {SDLK_BACKSPACE, Key::character(keycode::backspace)},
    {SDLK_TAB, Key::character(keycode::tab)},
    {SDLK_LEFT, Key::extended(scancode::left)},
    {SDLK_RIGHT, Key::extended(scancode::right)},
    {SDLK_UP, Key::extended(scancode::up)},
    {SDLK_DOWN, Key::extended(scancode::down)},
    {SDLK_HOME, Key::extended(scancode::home)},
    {SDLK_END, Key::extended(scancode::end)},
    {SDLK_INSERT, Key::extended(scancode::insert)},
    {SDLK_DELETE, Key::extended(scancode::del)},
    {SDLK_CANCEL, Key::character(keycode::breakKey)},  // Ctrl+Break on some keyboards
};

std::optional<Key> keyWithoutCharacter(SDL_Keycode key, std::uint16_t modifiers) {
    // Windows reports AltGr as Ctrl+Alt; AltGr+C types a character, no Break.
    const bool control = (modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_ALT) == 0;
    if (control && key == SDLK_END) {
        return Key::extended(scancode::ctrlEnd);
    }
    if (control && (key == SDLK_c || key == SDLK_PAUSE)) {
        return Key::character(keycode::breakKey);
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) {
        return Key::extended(static_cast<std::uint8_t>(scancode::f1 + (key - SDLK_F1)));
    }
    for (const KeyMapping& mapping : keysWithoutCharacter) {
        if (mapping.sdlKey == key) {
            return mapping.key;
        }
    }
    return std::nullopt;
}

bool isLetterC(const char* text) {
    return std::strcmp(text, "c") == 0 || std::strcmp(text, "C") == 0;
}

}  // namespace

PictureArea pictureArea(int outputWidth, int outputHeight, bool tallPixels) {
    const int height = pictureHeight(tallPixels);
    outputWidth = std::max(outputWidth, 0);
    outputHeight = std::max(outputHeight, 0);
    const int scale = std::min(outputWidth / screenWidth, outputHeight / height);
    PictureArea area;
    if (scale >= 1) {
        area.width = screenWidth * scale;
        area.height = height * scale;
    } else if (outputWidth * height <= outputHeight * screenWidth) {
        area.width = outputWidth;
        area.height = outputWidth * height / screenWidth;
    } else {
        area.height = outputHeight;
        area.width = outputHeight * screenWidth / height;
    }
    area.x = (outputWidth - area.width) / 2;
    area.y = (outputHeight - area.height) / 2;
    return area;
}

WindowBackend::WindowBackend(const WindowOptions& options)
    : tallPixels(options.tallPixels), frameTicks(ticksOf(options.frameMicroseconds)) {
    try {
        open(options);
    } catch (...) {
        close();
        throw;
    }
}

WindowBackend::~WindowBackend() {
    close();
}

void WindowBackend::open(const WindowOptions& options) {
    // main() is the program's own, not SDL's wrapper around it.
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw unavailable("SDL could not start its video");
    }
    const int height = pictureHeight(tallPixels);
    const int scale = options.scale > 0 ? options.scale : fittingScale(height);
    std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window = SDL_CreateWindow("Tessalvorkantion", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              screenWidth * scale, height * scale, flags);
    if (window == nullptr) {
        throw unavailable("SDL could not open the window");
    }
    SDL_SetWindowMinimumSize(window, screenWidth, height);
    // No vsync: present must not wait for the monitor, the sweep keeps its own pace.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr || !createTexture()) {
        throw unavailable("SDL could not draw into the window");
    }
    SDL_ShowCursor(options.fullscreen ? SDL_DISABLE : SDL_ENABLE);
    SDL_StartTextInput();
}

bool WindowBackend::createTexture() {
    // Blurred pixels would smear the one-pixel lines of the drawings.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                screenWidth, screenHeight);
    return texture != nullptr;
}

void WindowBackend::openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = beepRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    // No changes allowed: SDL converts, so the tone is always beepRate samples a second.
    audioDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audioDevice == 0) {
        return;
    }
    // A square wave faded in and out over 5 ms, so that it starts and ends without a click.
    constexpr long fade = beepRate / 200;
    constexpr long length = static_cast<long>(beepLength);
    for (long sample = 0; sample < length; ++sample) {
        const bool high = sample * 2 * beepPitch / beepRate % 2 == 0;
        const long envelope = std::min({sample, length - 1 - sample, fade});
        beepSamples[sample] =
            static_cast<std::int16_t>((high ? beepVolume : -beepVolume) * envelope / fade);
    }
}

void WindowBackend::close() {
    if (audioDevice != 0) {
        SDL_CloseAudioDevice(audioDevice);
    }
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
    }
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
}

void WindowBackend::present(const Framebuffer& picture) {
    lastPicture = &picture;
    std::size_t index = 0;
    for (const auto& row : picture.pixels) {
        for (std::uint8_t colour : row) {
            // Masked so that a stray value cannot read past the palette.
            rgbPixels[index++] = argbPalette[colour & 3];
        }
    }
    if (texture != nullptr) {
        SDL_UpdateTexture(texture, nullptr, rgbPixels.data(), screenWidth * sizeof(std::uint32_t));
    }
    render();
}

void WindowBackend::render() {
    // The output size, not the window size: on HiDPI screens (macOS, Wayland)
    // the window is measured in points and would be drawn blurred.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const PictureArea area = pictureArea(width, height, tallPixels);
    const SDL_Rect destination{area.x, area.y, area.width, area.height};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    if (texture != nullptr) {
        SDL_RenderCopy(renderer, texture, nullptr, &destination);
    }
    SDL_RenderPresent(renderer);
}

void WindowBackend::redraw() {
    if (lastPicture != nullptr) {
        present(*lastPicture);
    }
}

std::optional<Key> WindowBackend::pollKey() {
    stopIfClosed();
    pumpEvents();
    return takeKey();
}

Key WindowBackend::waitKey(const Framebuffer& picture) {
    stopIfClosed();
    present(picture);
    for (;;) {
        if (std::optional<Key> key = takeKey()) {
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
    // Opened at the first beep only: on a machine without a sound card ALSA
    // writes its complaints to standard error, which most runs need clean.
    if (!audioTried) {
        audioTried = true;
        openAudio();
    }
    if (audioDevice == 0) {
        return;
    }
    // Beeps in a row restart the tone rather than pile up behind each other.
    SDL_ClearQueuedAudio(audioDevice);
    SDL_QueueAudio(audioDevice, beepSamples.data(),
                   static_cast<std::uint32_t>(beepSamples.size() * sizeof(std::int16_t)));
    SDL_PauseAudioDevice(audioDevice, 0);
}

void WindowBackend::holdFrame(const Framebuffer& picture) {
    stopIfClosed();
    present(picture);
    if (frameTicks == 0) {
        pumpEvents();
        return;
    }
    // A frame later than its time means the sweep was halted or starts anew:
    // catching up would race through the frames missed.
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (deadline == 0 || now > deadline + frameTicks) {
        deadline = now + frameTicks;
    }
    waitUntil(deadline);
    deadline += frameTicks;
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
    if (closed) {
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
    const bool afterBreak = std::exchange(breakJustTyped, false);
    switch (event.type) {
        case SDL_QUIT:
            closed = true;
            throw ProgramStop{0};
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    redraw();
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:  // Direct3D loses every texture with its device
            if (texture != nullptr) {
                SDL_DestroyTexture(texture);
            }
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
                queueText(event.text.text);
            }
            break;
    }
}

void WindowBackend::handleKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
    if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
        // Held down, the key would flicker between window and full screen.
        if (event.repeat == 0) {
            toggleFullscreen();
        }
        return;
    }
    if (std::optional<Key> mapped = keyWithoutCharacter(key, event.keysym.mod)) {
        breakJustTyped = key == SDLK_c && mapped->code == keycode::breakKey;
        queueKey(*mapped);
    }
}

void WindowBackend::queueText(const char* text) {
    const std::size_t length = std::strlen(text);
    std::size_t position = 0;
    while (position < length) {
        std::size_t used = 1;
        const std::optional<char32_t> unicode =
            decodeUtf8(text + position, length - position, used);
        position += used;
        if (!unicode) {
            continue;
        }
        // Characters the screen cannot show are dropped: typing them does nothing.
        if (const std::optional<std::uint8_t> code = codePageCharacter(*unicode)) {
            queueKey(Key::character(*code));
        }
    }
}

// A full queue drops the new key and beeps, as the PC keyboard buffer did.
void WindowBackend::queueKey(Key key) {
    if (keyCount == keys.size()) {
        beep();
        return;
    }
    keys[(firstKey + keyCount) % keys.size()] = key;
    ++keyCount;
}

std::optional<Key> WindowBackend::takeKey() {
    if (keyCount == 0) {
        return std::nullopt;
    }
    const Key key = keys[firstKey];
    firstKey = (firstKey + 1) % keys.size();
    --keyCount;
    return key;
}

void WindowBackend::toggleFullscreen() {
    const bool leaving = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Nothing in the program uses the mouse; in full screen the pointer only covers the picture.
    SDL_ShowCursor(leaving ? SDL_ENABLE : SDL_DISABLE);
    redraw();
}

}  // namespace tessal
