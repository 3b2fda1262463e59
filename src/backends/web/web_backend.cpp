// The web page behind the program: the only code that talks to emscripten
// and the browser. The page's script object `tessalPage` (web_page.html)
// owns the canvas, the sound and the page's lines; this side hands it the
// picture and sleeps on its promises.
#include "backends/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

#include "backends/picture_area.h"
#include "backends/web/browser_keys.h"
#include "base/message_catalog.h"
#include "base/palette.h"

namespace tessal {

namespace {

// The calls into the page. EM_ASYNC_JS ones return to the browser's event
// loop (ASYNCIFY unwinds the program's stack) and resume when their promise
// is resolved: by the key listener, or by the timer of the frame's hold.
// clang-format would take the JavaScript for C++ and break it.
// clang-format off

EM_JS(void, pageShowPicture, (const std::uint8_t* rgba, const std::uint8_t* colours), {
    tessalPage.showPicture(HEAPU8.subarray(rgba, rgba + 320 * 200 * 4),
                           HEAPU8.subarray(colours, colours + 320 * 200));
});

EM_ASYNC_JS(void, pageSleepUntilKey, (), { await tessalPage.sleepUntilKey(); });

EM_JS(void, pageWakeKeyWait, (), { tessalPage.wakeKeyWait(); });

EM_ASYNC_JS(void, pageSleep, (double milliseconds), { await tessalPage.sleep(milliseconds); });

EM_JS(void, pageBeep, (), { tessalPage.beep(); });

EM_JS(void, pageToggleFullscreen, (), { tessalPage.toggleFullscreen(); });

// The screen's four colours, then the four for paper (--print-colours).
EM_JS(void, pageSetPalettes, (const std::uint8_t* rgb), {
    tessalPage.setPalettes(HEAPU8.slice(rgb, rgb + 12), HEAPU8.slice(rgb + 12, rgb + 24));
});

// The page's "Arbeitsblatt" calls the program through this backend.
EM_JS(void, pageOfferWorksheet, (void* backend), { tessalPage.offerWorksheet(backend); });

EM_JS(void, pageDownloadWorksheet, (const char* svg), {
    tessalPage.downloadWorksheet(UTF8ToString(svg));
});

// The room for the canvas, in device pixels, and whether the explanation
// panel is shown beside or below it.
EM_JS(int, pageAvailableArea, (int* width, int* height), {
    const area = tessalPage.availableArea();
    HEAP32[width >> 2] = area.width;
    HEAP32[height >> 2] = area.height;
    return area.panel ? 1 : 0;
});

EM_JS(void, pageSetCanvasSize, (int width, int height, int panelBeside), {
    tessalPage.setCanvasSize(width, height, panelBeside !== 0);
});

EM_JS(void, pageShowPanelPicture, (const std::uint8_t* rgba), {
    tessalPage.showPanelPicture(HEAPU8.subarray(rgba, rgba + 320 * 200 * 4));
});

// The sweep's pace: the page's "Tempo" starts at the link's and may change
// at any frame.
EM_JS(void, pageSetTempo, (double defaultMicroseconds, double microseconds), {
    tessalPage.setTempo(defaultMicroseconds, microseconds);
});

EM_JS(double, pageTempo, (), { return tessalPage.tempo(); });

EM_JS(void, pageEnded, (int exitStatus, const char* line, const char* again), {
    tessalPage.ended(exitStatus, UTF8ToString(line), UTF8ToString(again));
});

EM_JS(void, pageShowExplanation, (const char* text), {
    tessalPage.showExplanation(UTF8ToString(text));
});

EM_JS(void, pageShowLengths, (const char* table), {
    tessalPage.showLengths(UTF8ToString(table));
});

EM_JS(int, pageFragmentLength, (), { return lengthBytesUTF8(location.hash); });

// navigator.language is a short tag such as "de-DE"; 32 bytes hold any.
EM_JS(void, pageCopyLanguage, (char* target, int size), {
    stringToUTF8(navigator.language || "", target, size);
});

EM_JS(void, pageCopyFragment, (char* target, int size), {
    stringToUTF8(location.hash, target, size);
});

EM_JS(int, pageVisibilityTicked, (), { return tessalPage.visibilityTicked() ? 1 : 0; });

EM_JS(void, pageTickVisibility, (), { tessalPage.tickVisibility(); });

// clang-format on

// Microseconds of the page's monotonic clock.
std::uint64_t now() {
    return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
}

}  // namespace

std::string pageLanguage() {
    char language[32] = {};
    pageCopyLanguage(language, sizeof language);
    return language;
}

bool pageFragment(std::string& fragment) {
    const auto length = static_cast<std::size_t>(pageFragmentLength());
    if (length > longestPageFragmentBytes) {
        fragment.clear();
        return false;
    }
    fragment.assign(length + 1, '\0');
    pageCopyFragment(fragment.data(), static_cast<int>(fragment.size()));
    fragment.pop_back();
    return true;
}

void PageVisibility::tick() {
    pageTickVisibility();
}

bool PageVisibility::dashHidden() const {
    return pageVisibilityTicked() != 0;
}

WebBackend::WebBackend(const WebOptions& options)
    : tallPixels_(options.tallPixels),
      frameMicroseconds_(options.frameMicroseconds),
      deadlines_(static_cast<std::uint64_t>(options.frameMicroseconds)) {
    std::uint8_t rgb[24];
    for (int colour = 0; colour < 4; ++colour) {
        for (const auto& [offset, colours] :
             {std::pair{0, &palette}, std::pair{12, &printPalette}}) {
            rgb[offset + colour * 3] = (*colours)[colour].red;
            rgb[offset + colour * 3 + 1] = (*colours)[colour].green;
            rgb[offset + colour * 3 + 2] = (*colours)[colour].blue;
        }
    }
    pageSetPalettes(rgb);
    pageSetTempo(static_cast<double>(sweepFrameMicroseconds),
                 static_cast<double>(frameMicroseconds_));
    present(shown_);
    fitCanvas();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKeyDown);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onResize);
}

WebBackend::~WebBackend() {
    // After the program, the browser has the keyboard back.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

namespace {

void toRgba(const Framebuffer& picture, std::uint8_t* rgba) {
    std::size_t index = 0;
    for (const auto& row : picture.pixels) {
        for (std::uint8_t colour : row) {
            // Masked so that a stray value cannot read past the palette.
            const Rgb& rgb = palette[colour & 3];
            rgba[index++] = rgb.red;
            rgba[index++] = rgb.green;
            rgba[index++] = rgb.blue;
            rgba[index++] = 0xFF;
        }
    }
}

}  // namespace

void WebBackend::present(const Framebuffer& picture) {
    shown_ = picture;
    toRgba(picture, rgba_);
    pageShowPicture(rgba_, &shown_.pixels[0][0]);
}

// The page shows the panel as the window does, drawn beside the picture,
// and keeps its text for screen readers.
void WebBackend::presentWithPanel(const Framebuffer& picture, const Panel& panel) {
    present(picture);
    if (panel.version != panelVersion_) {
        panelVersion_ = panel.version;
        writePanelText(panel, panelText_);
        pageShowExplanation(panelText_);
        toRgba(panel.picture, rgba_);
        pageShowPanelPicture(rgba_);
    }
}

std::optional<Key> WebBackend::pollKey() {
    return keys_.take();
}

Key WebBackend::waitKey() {
    for (;;) {
        if (std::optional<Key> key = keys_.take()) {
            return *key;
        }
        pageSleepUntilKey();
    }
}

void WebBackend::beep() {
    pageBeep();
}

void WebBackend::holdFrame() {
    const long tempo = static_cast<long>(pageTempo());
    if (tempo != frameMicroseconds_) {
        frameMicroseconds_ = tempo;
        deadlines_ = FrameDeadlines(static_cast<std::uint64_t>(tempo));
    }
    if (frameMicroseconds_ <= 0) {
        return;
    }
    // The deadlines are absolute, so a timer that fires late never lets the
    // sweep drift; a millisecond short is close enough to return.
    const std::uint64_t until = deadlines_.next(now());
    for (std::uint64_t time = now(); time + 1000 <= until; time = now()) {
        pageSleep(static_cast<double>(until - time) / 1000.0);
    }
}

void WebBackend::passTime() {
    constexpr std::uint64_t turnMicroseconds = 20000;
    if (now() - lastTurn_ >= turnMicroseconds) {
        pageSleep(0);
        lastTurn_ = now();
    }
}

// The line in the language of the page's other messages.
void WebBackend::showEnded(int exitStatus) {
    pageEnded(
        exitStatus,
        exitStatus == 0 ? tr("The program has ended. ") : tr("The program ended with an error. "),
        tr("Start again"));
}

void WebBackend::showLengthsTable(const char* table) {
    pageShowLengths(table);
}

void WebBackend::offerWorksheet(WorksheetMaker maker, void* context) {
    worksheetMaker_ = maker;
    worksheetContext_ = context;
    pageOfferWorksheet(this);
}

bool WebBackend::downloadWorksheet(int blankPicture) {
    const char* svg =
        worksheetMaker_ != nullptr ? worksheetMaker_(worksheetContext_, blankPicture) : nullptr;
    if (svg == nullptr) {
        return false;
    }
    pageDownloadWorksheet(svg);
    return true;
}

int WebBackend::onKeyDown(int /*eventType*/, const EmscriptenKeyboardEvent* event, void* backend) {
    return static_cast<WebBackend*>(backend)->takeKeyEvent(*event) ? EM_TRUE : EM_FALSE;
}

int WebBackend::onResize(int /*eventType*/, const EmscriptenUiEvent* /*event*/, void* backend) {
    static_cast<WebBackend*>(backend)->fitCanvas();
    return EM_FALSE;
}

// True when the key is the program's, so that the browser does not act on it.
bool WebBackend::takeKeyEvent(const EmscriptenKeyboardEvent& event) {
    const BrowserKey key = translateBrowserKey(
        {event.key, event.ctrlKey != 0, event.altKey != 0, event.metaKey != 0, event.code});
    switch (key.use) {
        case BrowserKeyUse::Browser:
            return false;
        case BrowserKeyUse::Fullscreen:
            // Held down, the key would flicker between page and full screen.
            if (event.repeat == 0) {
                pageToggleFullscreen();
            }
            return true;
        case BrowserKeyUse::Program:
            // A full queue drops the new key and beeps, as the PC keyboard buffer did.
            if (!keys_.push(key.key)) {
                pageBeep();
            }
            pageWakeKeyWait();
            return true;
    }
    return false;
}

// The largest whole multiple of the picture in device pixels, so that every
// screen pixel is a sharp block on any display. The panel, when shown,
// stands beside the picture at the same scale as in the window, and below
// it only where the page is too narrow for both side by side.
void WebBackend::fitCanvas() {
    int width = 0;
    int height = 0;
    const bool panel = pageAvailableArea(&width, &height) != 0;
    if (panel && widestFittingBlock(width, height, tallPixels_, 2 * screenWidth) > 0) {
        const PixelRect both = pictureArea(width, height, tallPixels_, 2 * screenWidth);
        pageSetCanvasSize(both.width / 2, both.height, 1);
        return;
    }
    const PixelRect area = pictureArea(width, panel ? height / 2 : height, tallPixels_);
    pageSetCanvasSize(area.width, area.height, 0);
}

}  // namespace tessal

// The page's "Arbeitsblatt" button, with the backend the page was offered.
// Called between the program's waits, while it sleeps; it makes no wait.
extern "C" EMSCRIPTEN_KEEPALIVE int tessalPageWorksheet(tessal::WebBackend* backend,
                                                        int blankPicture) {
    return backend->downloadWorksheet(blankPicture) ? 1 : 0;
}
