// The program in a web page: shows the picture on the page's canvas, takes
// the browser's key-down events, beeps through Web Audio and paces the
// sweep by the browser's clock. Built with emscripten and ASYNCIFY: every
// wait returns to the browser and sleeps until a key or the frame's time
// wakes it, so nothing runs while the program waits.
//
// Implements every call of ScreenBackend, presentWithPanel too: the
// explanation panel's picture and text go to the page, which shows the
// picture beside the canvas while "Erklärungen" is ticked; the canvas shows
// the picture alone. The sweep's pace is the page's "Tempo" at each frame.
// The page (web_page.html) does the rest: the canvas's size on the screen,
// full screen, sound, the PNG download and the line that says the program
// has ended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "backends/frame_deadlines.h"
#include "backends/key_queue.h"
#include "backends/web/panel_text.h"
#include "base/framebuffer.h"
#include "base/key.h"
#include "base/screen_backend.h"
#include "base/sweep_pace.h"
#include "base/visibility_choice.h"

struct EmscriptenKeyboardEvent;
struct EmscriptenUiEvent;

namespace tessal {

struct WebOptions {
    bool tallPixels = false;  // pixels 1.2 times as tall as wide, the picture shown 320:240
    long frameMicroseconds = sweepFrameMicroseconds;
};

// The longest link fragment the page reads: its memory is fixed (4 MB), and
// a script of this length, its decoded text and its items fit in it with
// the rest. A longer one is left out, with a line that says so.
inline constexpr std::size_t longestPageFragmentBytes = 512 * 1024;

// The page's URL fragment as it stands, "#keys=...&aspect=4:3" or ""; false,
// with nothing read, when it is longer than longestPageFragmentBytes.
bool pageFragment(std::string& fragment);

// The browser's language, navigator.language: "de-DE", "en-US", ...
std::string pageLanguage();

// The page's checkbox "Sichtbarkeit", ticked at the start by the link's
// "visibility=1" and by hand at any time: the next picture follows it.
class PageVisibility final : public VisibilityChoice {
public:
    static void tick();
    bool dashHidden() const override;
};

// What the page's "Arbeitsblatt" asks the program for: the sheet of what
// the page shows, with the picture `blankPicture` left blank (-1: none), as
// UTF-8 text that lives until the next call, or null before any body.
using WorksheetMaker = const char* (*)(void* context, int blankPicture);

class WebBackend final : public ScreenBackend {
public:
    explicit WebBackend(const WebOptions& options);
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    void present(const Framebuffer& picture) override;
    void presentWithPanel(const Framebuffer& picture, const Panel& panel) override;
    std::optional<Key> pollKey() override;
    Key waitKey() override;
    void beep() override;
    void holdFrame() override;
    // The browser's turn every 20 ms while a link's script types on.
    void passTime() override;

    // Tells the page that the program has ended with this exit status.
    void showEnded(int exitStatus);
    // The table of true lengths (CSV text, UTF-8) below the picture.
    void showLengthsTable(const char* table);

    // From now on the page's "Arbeitsblatt" asks `maker` for the sheet.
    void offerWorksheet(WorksheetMaker maker, void* context);
    // The page's call: downloads the sheet; false when there is none yet.
    bool downloadWorksheet(int blankPicture);

private:
    static int onKeyDown(int eventType, const EmscriptenKeyboardEvent* event, void* backend);
    static int onResize(int eventType, const EmscriptenUiEvent* event, void* backend);
    bool takeKeyEvent(const EmscriptenKeyboardEvent& event);
    void fitCanvas();

    WorksheetMaker worksheetMaker_ = nullptr;
    void* worksheetContext_ = nullptr;
    bool tallPixels_;
    long frameMicroseconds_;
    FrameDeadlines deadlines_;
    std::uint64_t lastTurn_ = 0;  // when the browser last had its turn, in microseconds
    KeyQueue keys_;
    // The picture last presented: as RGBA for the canvas (and for the
    // panel's while it goes to the page), as colour numbers for the "Bild
    // speichern" download.
    std::uint8_t rgba_[screenHeight * screenWidth * 4] = {};
    Framebuffer shown_;
    // The explanation panel's text as the page last got it.
    std::uint32_t panelVersion_ = 0;
    char panelText_[panelTextSize] = {};
};

}  // namespace tessal
