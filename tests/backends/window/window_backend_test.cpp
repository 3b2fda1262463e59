// Checks the window against SDL's dummy video driver: keyboard events are
// pushed into SDL's queue as the system would send them, and the picture is
// read back from the software renderer. Timing is checked only loosely.
#define SDL_MAIN_HANDLED
#include "backends/window/window_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "backends/picture_area.h"
#include "base/palette.h"
#include "base/pixel_block.h"
#include "base/program_stop.h"
#include "support/key_printer.h"

namespace tessal {

namespace {

using Clock = std::chrono::steady_clock;

// The event starts zeroed and the copy leaves out the last byte, so the text is always closed by a
// NUL. Longer text is cut off without notice.
SDL_Event textEvent(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

// The scancode is looked up from the keycode, because some keys are recognised by their place on
// the keyboard and not by their name alone.
SDL_Event keyEvent(SDL_Keycode key, std::uint16_t modifiers = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = modifiers;
    return event;
}

// SDL copies the event into its queue, so the local one may go afterwards. It returns 1 only if
// the event was queued, not if a filter dropped it. A failed ASSERT leaves this helper, not the
// test that called it.
void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The only window there is: the backend keeps its handle to itself.
SDL_Window* theWindow() {
    // SDL numbers windows upwards from 1, and tests open several one after another, so the present
    // one need not have the id 1.
    for (std::uint32_t id = 1; id < 64; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            return window;
        }
    }
    return nullptr;
}

// What the window shows, as ARGB pixels: read from its renderer where it
// draws through one, else from the window's own pixels.
bool readShownPixels(SDL_Window* window, int& width, int& height,
                     std::vector<std::uint32_t>& pixels) {
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
        // The output size is asked for, not the window's size, because the two can differ on
        // displays with scaled pixels.
        if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
            return false;
        }
        pixels.assign(static_cast<std::size_t>(width) * height, 0);
        // Four bytes per pixel and a pitch of exactly one row pack the rows without gaps, so
        // callers find pixel x, y at y * width + x.
        return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                    width * 4) == 0;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) {
        return false;
    }
    width = surface->w;
    height = surface->h;
    pixels.assign(static_cast<std::size_t>(width) * height, 0);
    // A surface may have any pixel format and padded rows. Converting it with its own pitch gives
    // the same packed layout as the renderer branch, so the tests need not know which way was
    // taken.
    return SDL_ConvertPixels(width, height, surface->format->format, surface->pixels,
                             surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * 4) == 0;
}

// Each test calls open() first and skips itself when that fails, since backend is null until then.
// Events go in through push() and come out through pollKey(), which also makes the backend act on
// resizes, shortcuts and closing.
class WindowBackendTest : public testing::Test {
protected:
    // SDL reads these variables when its subsystems start, so they must be set before a backend is
    // made. They are overwritten before each test, which also undoes the unknown drivers that the
    // last two tests set.
    void SetUp() override {
        // A test must never open a real window or make a sound.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Opens the window, or keeps SDL's reason why the dummy driver could not.
    bool open(const WindowOptions& options = {}) {
        // The old window must be gone before the new one is made. Assigning the new backend
        // straight away would build it while the old one still lives, and theWindow() could then
        // find the wrong one.
        backend.reset();
        try {
            backend = std::make_unique<WindowBackend>(options);
        } catch (const WindowUnavailable& error) {
            reason = error.what();
            return false;
        }
        // Takes the events of the window opening, which carry no key.
        EXPECT_EQ(backend->pollKey(), std::nullopt);
        return true;
    }

    // Reads until no key is left, so the next case of a table starts with an empty queue. The loop
    // ends on an empty optional, not on the value of a key.
    std::vector<Key> takeAll() {
        std::vector<Key> taken;
        while (std::optional<Key> key = backend->pollKey()) {
            taken.push_back(*key);
        }
        return taken;
    }

    std::unique_ptr<WindowBackend> backend;
    // Filled only when open() returns false, to be given as the reason for skipping.
    std::string reason;
};

struct KeyCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<Key> keys;
};

TEST_F(WindowBackendTest, TurnsKeyboardEventsIntoKeys) {
    if (!open()) {
        GTEST_SKIP() << reason;
    }
    const std::uint16_t ctrl = KMOD_LCTRL;
    // All rows run in one window, so what the backend remembers of one row goes on into the next.
    // Alt+Return switches to full screen, for example, and the F11 row right after it switches
    // back. Keep this in mind when adding or moving rows.
    const KeyCase cases[] = {
        {"letter", {textEvent("a")}, {Key::character('a')}},
        {"umlaut", {textEvent("\xC3\xA4")}, {Key::character(0x84)}},
        {"several characters at once, unshowable dropped",
         {textEvent("x\xE6\xBC\xA2y")},
         {Key::character('x'), Key::character('y')}},
        {"keypad digit with NumLock",
         {keyEvent(SDLK_KP_1, KMOD_NUM), textEvent("1")},
         {Key::character('1')}},
        {"Return", {keyEvent(SDLK_RETURN)}, {Key::character(keycode::enter)}},
        {"keypad Enter", {keyEvent(SDLK_KP_ENTER)}, {Key::character(keycode::enter)}},
        {"Alt+Return toggles full screen only", {keyEvent(SDLK_RETURN, KMOD_LALT)}, {}},
        {"F11 toggles full screen only", {keyEvent(SDLK_F11)}, {}},
        {"Escape", {keyEvent(SDLK_ESCAPE)}, {Key::character(keycode::escape)}},
        {"Backspace", {keyEvent(SDLK_BACKSPACE)}, {Key::character(keycode::backspace)}},
        {"Tab", {keyEvent(SDLK_TAB)}, {Key::character(keycode::tab)}},
        {"cursor keys",
         {keyEvent(SDLK_LEFT), keyEvent(SDLK_RIGHT), keyEvent(SDLK_UP), keyEvent(SDLK_DOWN),
          keyEvent(SDLK_HOME), keyEvent(SDLK_END), keyEvent(SDLK_INSERT), keyEvent(SDLK_DELETE)},
         {Key::extended(75), Key::extended(77), Key::extended(72), Key::extended(80),
          Key::extended(71), Key::extended(79), Key::extended(82), Key::extended(83)}},
        {"held cursor key repeats", {keyEvent(SDLK_LEFT, KMOD_NONE, true)}, {Key::extended(75)}},
        {"Ctrl+End", {keyEvent(SDLK_END, ctrl)}, {Key::extended(117)}},
        {"F1 and F10",
         {keyEvent(SDLK_F1), keyEvent(SDLK_F10)},
         {Key::extended(59), Key::extended(68)}},
        {"Ctrl+C, even with its letter typed",
         {keyEvent(SDLK_c, ctrl), textEvent("c")},
         {Key::character(keycode::breakKey)}},
        {"AltGr+C is no Break", {keyEvent(SDLK_c, KMOD_LCTRL | KMOD_RALT)}, {}},
        {"Ctrl+Break", {keyEvent(SDLK_PAUSE, ctrl)}, {Key::character(keycode::breakKey)}},
        {"Break as Cancel", {keyEvent(SDLK_CANCEL, ctrl)}, {Key::character(keycode::breakKey)}},
        {"Pause alone", {keyEvent(SDLK_PAUSE)}, {}},
        {"keypad decimal key on a German layout types a point",
         {keyEvent(SDLK_KP_PERIOD, KMOD_NUM), textEvent(",")},
         {Key::character('.')}},
        {"keypad decimal key on a US layout",
         {keyEvent(SDLK_KP_PERIOD, KMOD_NUM), textEvent(".")},
         {Key::character('.')}},
        {"keypad decimal key without NumLock types nothing", {keyEvent(SDLK_KP_PERIOD)}, {}},
        {"the comma key after it still types a comma",
         {keyEvent(SDLK_KP_PERIOD, KMOD_NUM), textEvent(","), keyEvent(SDLK_COMMA), textEvent(",")},
         {Key::character('.'), Key::character(',')}},
        {"a letter after Ctrl+C is typed again",
         {keyEvent(SDLK_c, ctrl), keyEvent(SDLK_LSHIFT), textEvent("c")},
         {Key::character(keycode::breakKey), Key::character('c')}},
    };
    for (const KeyCase& keyCase : cases) {
        SCOPED_TRACE(keyCase.name);
        // All events of a row are queued before the first poll, so a key-down and the text
        // belonging to it are waiting together, as when Ctrl+C must swallow the "c" typed with it.
        for (const SDL_Event& event : keyCase.events) {
            push(event);
        }
        EXPECT_EQ(takeAll(), keyCase.keys);
    }
}

TEST_F(WindowBackendTest, FullQueueKeepsTheOldestKeys) {
    if (!open()) {
        GTEST_SKIP() << reason;
    }
    // Sends 'a' to 't', of which 'a' to 'p' must survive: the queue holds 16 keys and drops the
    // newest. This needs a poll that reads the waiting events ahead of the key it returns. One
    // that stopped at the first key would lose nothing and give all 20.
    for (char letter = 'a'; letter < 'a' + 20; ++letter) {
        const char text[2] = {letter, '\0'};
        push(textEvent(text));
    }
    std::vector<Key> expected;
    for (char letter = 'a'; letter < 'a' + 16; ++letter) {
        expected.push_back(Key::character(static_cast<std::uint8_t>(letter)));
    }
    EXPECT_EQ(takeAll(), expected);
    EXPECT_EQ(backend->pollKey(), std::nullopt);
}

TEST_F(WindowBackendTest, ClosingTheWindowStopsTheProgramForGood) {
    if (!open()) {
        GTEST_SKIP() << reason;
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    try {
        backend->pollKey();
        FAIL() << "no stop";
    } catch (const ProgramStop& stop) {
        // Closing the window is an ordinary end of the program, so the status is 0.
        EXPECT_EQ(stop.exitStatus, 0);
    }
    // Only one quit event was sent and the poll above has taken it, so these stops must come from
    // the backend's own memory. Without it, waitKey() would wait for a key that no longer comes.
    EXPECT_THROW(backend->waitKey(), ProgramStop);
    EXPECT_THROW(backend->holdFrame(), ProgramStop);
}

TEST_F(WindowBackendTest, WaitKeyTakesAKeyAlreadyWaiting) {
    if (!open()) {
        GTEST_SKIP() << reason;
    }
    // The key must be in the queue before the call, since waitKey() returns only with a key or a
    // stop.
    push(textEvent("q"));
    EXPECT_EQ(backend->waitKey(), Key::character('q'));
}

TEST_F(WindowBackendTest, HoldFrameWithoutPaceReturnsAtOnce) {
    WindowOptions options;
    // Zero switches the pacing off, so holds must not wait at all. The limit of 500 ms for five
    // holds only leaves room for a busy machine.
    options.frameMicroseconds = 0;
    if (!open(options)) {
        GTEST_SKIP() << reason;
    }
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < 5; ++frame) {
        backend->holdFrame();
    }
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
}

TEST_F(WindowBackendTest, HoldFrameKeepsThePace) {
    WindowOptions options;
    options.frameMicroseconds = 20000;
    if (!open(options)) {
        GTEST_SKIP() << reason;
    }
    const Clock::time_point start = Clock::now();
    backend->holdFrame();
    const Clock::time_point first = Clock::now();
    backend->holdFrame();
    const Clock::time_point second = Clock::now();
    // The deadlines are absolute, counted from the first hold: a hold may end
    // up to a millisecond early, or late on a busy machine, which shortens the
    // next one, so the time is checked from the start, not between two holds.
    EXPECT_GE(first - start, std::chrono::milliseconds(19));
    // The second deadline lies 2 * 20 = 40 ms after the start, less the one millisecond a hold may
    // end early.
    EXPECT_GE(second - start, std::chrono::milliseconds(39));
}

TEST_F(WindowBackendTest, KeysTypedDuringAHoldAreKept) {
    WindowOptions options;
    options.frameMicroseconds = 20000;
    if (!open(options)) {
        GTEST_SKIP() << reason;
    }
    // The hold reads events while it waits, so it meets this key before the program asks for one.
    // It has to put the key in the queue for the later poll instead of dropping it.
    push(keyEvent(SDLK_ESCAPE));
    backend->holdFrame();
    EXPECT_EQ(backend->pollKey(), Key::character(keycode::escape));
}

// The sweep keeps its pace while the program draws: the drawing time
// between two frames counts into the frame, not on top of it.
TEST_F(WindowBackendTest, HoldFrameCountsTheDrawingTimeIntoTheFrame) {
    WindowOptions options;
    options.frameMicroseconds = 40000;
    if (!open(options)) {
        GTEST_SKIP() << reason;
    }
    // The first hold sets the deadline from which the next ones are counted, so the clock is
    // started after it.
    backend->holdFrame();
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < 6; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        backend->holdFrame();
    }
    // 240 ms when paced, 390 ms if each hold waited a whole frame.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(330));
}

TEST_F(WindowBackendTest, HoldFrameAfterAHaltWaitsAWholeFrame) {
    WindowOptions options;
    options.frameMicroseconds = 20000;
    if (!open(options)) {
        GTEST_SKIP() << reason;
    }
    backend->holdFrame();
    // The next deadline would be 20 ms after the first hold, so after 80 ms it is long past.
    // Holding on to the old schedule would let the following frames rush by to catch up. Instead
    // the count starts anew and the hold waits its full 20 ms, checked with 3 ms of tolerance.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    const Clock::time_point start = Clock::now();
    backend->holdFrame();
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(17));
}

struct Toggle {
    const char* name;
    std::vector<SDL_Event> events;
    // The state after all events, in a window that starts without full screen.
    bool fullscreen;
};

TEST_F(WindowBackendTest, TogglesFullScreen) {
    const Toggle cases[] = {
        {"F11", {keyEvent(SDLK_F11)}, true},
        {"F11 twice", {keyEvent(SDLK_F11), keyEvent(SDLK_F11)}, false},
        {"F11 held", {keyEvent(SDLK_F11), keyEvent(SDLK_F11, KMOD_NONE, true)}, true},
        {"Alt+Return", {keyEvent(SDLK_RETURN, KMOD_LALT)}, true},
        {"Alt+keypad Enter", {keyEvent(SDLK_KP_ENTER, KMOD_RALT)}, true},
        {"Return alone", {keyEvent(SDLK_RETURN)}, false},
    };
    for (const Toggle& toggle : cases) {
        SCOPED_TRACE(toggle.name);
        // A new window for each row, so the full screen state left by one row cannot turn the
        // result of the next around.
        if (!open()) {
            GTEST_SKIP() << reason;
        }
        for (const SDL_Event& event : toggle.events) {
            push(event);
        }
        // Called for its effect: the shortcuts are carried out while the events are read. The keys
        // themselves, such as the Enter of plain Return, do not matter here.
        takeAll();
        SDL_Window* window = theWindow();
        ASSERT_NE(window, nullptr);
        // The desktop kind of full screen contains this bit as well, so either kind counts. In the
        // held case a repeated key-down must not toggle again, or the window would be back where
        // it began.
        EXPECT_EQ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0, toggle.fullscreen);
    }
}

TEST_F(WindowBackendTest, StartsInFullScreenWhenAsked) {
    WindowOptions options;
    options.fullscreen = true;
    if (!open(options)) {
        GTEST_SKIP() << reason;
    }
    SDL_Window* window = theWindow();
    ASSERT_NE(window, nullptr);
    // The desktop flag is made of several bits, one of them shared with plain full screen. Only
    // comparing the whole mask tells the two apart.
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              std::uint32_t{SDL_WINDOW_FULLSCREEN_DESKTOP});
}

struct Shown {
    const char* name;
    bool tallPixels;
    int scale;
    int windowWidth, windowHeight;  // 0: as the window opens at that scale
    PixelBlock block;               // how large each screen pixel must be shown
    bool panel = false;             // the explanation panel to the right, same scale
};

// Every output pixel of the picture shows the colour of its screen pixel, so
// every screen row is equally tall, and the bars are black. With the panel,
// the same for the panel to the right of the picture, also after a present
// that changed only the panel.
TEST_F(WindowBackendTest, ShowsEachPixelAsAnEvenBlockInItsColour) {
    // For tall pixels the rows are 1.2 times the width, rounded to whole output pixels: 2 gives
    // 2.4 and so 2, 3 gives 3.6 and so 4, 4 gives 4.8 and so 5. In a resized window the largest
    // whole block that fits counts: with the panel 640 columns are needed, and twice that is 1280,
    // more than the 1000 there are.
    const Shown cases[] = {
        {"square pixels", false, 2, 0, 0, {2, 2}},
        {"tall pixels at twice: rows of 2", true, 2, 0, 0, {2, 2}},
        {"tall pixels at 3: rows of 4", true, 3, 0, 0, {3, 4}},
        {"tall pixels at 4: rows of 5, not 4 or 5", true, 4, 0, 0, {4, 5}},
        {"tall pixels at 5: rows of 6", true, 5, 0, 0, {5, 6}},
        {"window wider than the picture", false, 2, 700, 420, {2, 2}},
        {"tall pixels, window taller than the picture", true, 3, 1000, 900, {3, 4}},
        {"with the panel", false, 2, 0, 0, {2, 2}, true},
        {"with the panel, tall pixels at 3: rows of 4", true, 3, 0, 0, {3, 4}, true},
        {"with the panel, resized to one whole multiple", false, 2, 1000, 700, {1, 1}, true},
    };
    for (const Shown& shown : cases) {
        SCOPED_TRACE(shown.name);
        WindowOptions options;
        options.scale = shown.scale;
        options.tallPixels = shown.tallPixels;
        options.panel = shown.panel;
        if (!open(options)) {
            GTEST_SKIP() << reason;
        }
        SDL_Window* window = theWindow();
        ASSERT_NE(window, nullptr);
        if (shown.windowWidth != 0) {
            SDL_SetWindowSize(window, shown.windowWidth, shown.windowHeight);
            // Lets the backend read the events of the resize before it draws. They must not turn
            // into a key.
            ASSERT_EQ(backend->pollKey(), std::nullopt);
        }
        // Neighbours always differ, so a pixel shown one off is caught.
        auto picture = std::make_unique<Framebuffer>();
        auto panel = std::make_unique<Panel>();
        for (int row = 0; row < screenHeight; ++row) {
            for (int column = 0; column < screenWidth; ++column) {
                // One step right adds 3 and one step down adds 1, modulo 4, so pixels side by side
                // or above each other never match: the first row begins 0, 3, 2 and the second 1,
                // 0, 3.
                picture->pixels[row][column] = static_cast<std::uint8_t>((row + column * 3) % 4);
            }
        }
        if (shown.panel) {
            // The first present shows the panel as it was made. Only then is the panel filled, so
            // the second present must find a change in the right half while the picture stays the
            // same. Its pattern swaps the factors of row and column, so exchanged halves are
            // noticed too.
            backend->presentWithPanel(*picture, *panel);
            for (int row = 0; row < screenHeight; ++row) {
                for (int column = 0; column < screenWidth; ++column) {
                    panel->picture.pixels[row][column] =
                        static_cast<std::uint8_t>((row * 3 + column) % 4);
                }
            }
            backend->presentWithPanel(*picture, *panel);
        } else {
            backend->present(*picture);
        }

        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> shownPixels;
        if (!readShownPixels(window, width, height, shownPixels)) {
            GTEST_SKIP() << "the window cannot be read back: " << SDL_GetError();
        }
        const int columns = shown.panel ? 2 * screenWidth : screenWidth;
        // The area comes from the program's own calculation, so its size is first checked against
        // the table. Otherwise a wrong area would be compared with itself.
        const PixelRect area = pictureArea(width, height, shown.tallPixels, columns);
        EXPECT_EQ(area.width, columns * shown.block.wide);
        EXPECT_EQ(area.height, screenHeight * shown.block.tall);
        // Without a bar on the left, the first output pixel belongs to the picture or to a bar
        // above it, so it is looked at only where a left bar exists.
        if (area.x > 0) {
            EXPECT_EQ(shownPixels[0], 0xFF000000u);
        }
        int wrong = 0;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                // Whole division leads every output pixel of a block back to the same screen
                // pixel: with blocks of 3 by 4, the offset 7, 7 belongs to column 2, row 1.
                const int column = (x - area.x) / shown.block.wide;
                const int row = (y - area.y) / shown.block.tall;
                // Columns from screenWidth on lie in the panel, and the remainder below turns them
                // into the panel's own columns: 320 becomes 0.
                const Framebuffer& half = column < screenWidth ? *picture : panel->picture;
                const Rgb colour = palette[half.pixels[row][column % screenWidth]];
                const std::uint32_t expected =
                    0xFF000000u | colour.red << 16 | colour.green << 8 | colour.blue;
                const std::uint32_t seen = shownPixels[static_cast<std::size_t>(y) * width + x];
                // The count goes up for each wrong pixel, but only the first five are reported, so
                // a shifted picture does not flood the output.
                if (seen != expected && wrong++ < 5) {
                    ADD_FAILURE() << "output pixel " << x << "," << y << " of screen pixel "
                                  << column << "," << row << " shown as " << std::hex << seen;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A present sends only what changed since the one before; what the window
// then shows must be what a window given only the last picture shows.
TEST_F(WindowBackendTest, APresentAfterAnotherShowsWhatAFreshWindowShows) {
    struct Case {
        const char* name;
        int scale;
        bool tallPixels;
        int resizeWidth, resizeHeight;  // between the two presents; 0: none
        bool eventsRead;                // of the resize, before the second present
    };
    // In the last row the resize events are still unread at the second present, so the backend
    // must notice the new size while presenting. Sending just the changed pixels would leave the
    // rest of the resized window stale.
    const Case cases[] = {
        {"twice", 2, false, 0, 0, true},
        {"tall pixels, rows of 5", 4, true, 0, 0, true},
        {"resized between the presents", 2, false, 1000, 700, true},
        {"resized, presented before the events are read", 2, false, 1000, 700, false},
    };
    auto first = std::make_unique<Framebuffer>();
    auto second = std::make_unique<Framebuffer>();
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            first->pixels[row][column] = static_cast<std::uint8_t>((row / 8 + column / 8) % 4);
        }
    }
    *second = *first;
    for (int step = 0; step < 150; ++step) {  // a line, a cell and the corners
        // Every row from 20 to 94 gets two pixels, in columns 60 to 209, so the changed part of
        // the picture is a slanted line and not a full rectangle.
        second->pixels[20 + step / 2][60 + step] = 3;
    }
    for (int row = 96; row < 104; ++row) {
        for (int column = 300; column < 308; ++column) {
            // Rows 96 to 103 fill one band of the 8 by 8 pattern, while columns 300 to 307 lie
            // across two of its cells.
            second->pixels[row][column] = 1;
        }
    }
    second->pixels[0][0] = second->pixels[199][319] = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowOptions options;
        options.scale = c.scale;
        options.tallPixels = c.tallPixels;
        std::vector<std::uint32_t> views[2];
        int widths[2] = {}, heights[2] = {};
        // Run 0 presents both pictures and run 1 only the second, each in a new window with the
        // same options and resize. The second run thus provides the expected view.
        for (int run = 0; run < 2; ++run) {
            if (!open(options)) {
                GTEST_SKIP() << reason;
            }
            SDL_Window* window = theWindow();
            ASSERT_NE(window, nullptr);
            if (run == 0) {
                backend->present(*first);
            }
            if (c.resizeWidth != 0) {
                SDL_SetWindowSize(window, c.resizeWidth, c.resizeHeight);
                if (c.eventsRead) {
                    ASSERT_EQ(backend->pollKey(), std::nullopt);
                }
            }
            backend->present(*second);
            if (!readShownPixels(window, widths[run], heights[run], views[run])) {
                GTEST_SKIP() << "the window cannot be read back: " << SDL_GetError();
            }
        }
        // Equal sizes must be certain before the loop, which uses one index for both views and
        // would otherwise read past the shorter one.
        ASSERT_EQ(widths[0], widths[1]);
        ASSERT_EQ(heights[0], heights[1]);
        std::size_t wrong = 0;
        for (std::size_t at = 0; at < views[0].size(); ++at) {
            if (views[0][at] != views[1][at] && wrong++ < 5) {
                ADD_FAILURE() << "output pixel " << at % widths[0] << "," << at / widths[0];
            }
        }
        EXPECT_EQ(wrong, 0u);
    }
}

TEST_F(WindowBackendTest, UnknownVideoDriverIsReportedWithSdlsReason) {
    SDL_setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        // Made directly and not through open(), which would catch the exception this test is
        // about.
        WindowBackend window{WindowOptions{}};
        FAIL() << "a window opened";
    } catch (const WindowUnavailable& error) {
        EXPECT_NE(std::string(error.what()).find("no-such-driver"), std::string::npos)
            << error.what();
    }
}

TEST_F(WindowBackendTest, WindowOpensWithoutSound) {
    // Sound that cannot start must not keep the window from opening. Afterwards beep() must return
    // without harm, and keys must still arrive.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    if (!open()) {
        GTEST_SKIP() << reason;
    }
    backend->beep();
    push(textEvent("a"));
    EXPECT_EQ(backend->pollKey(), Key::character('a'));
}

}  // namespace
}  // namespace tessal
