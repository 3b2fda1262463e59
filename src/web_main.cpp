// The program's entry in the web page: the link's key script and aspect,
// then the program on the page's canvas, as --keys in a window.
#include <cstdio>
#include <string>
#include <vector>

#include "app/page_link.h"
#include "app/run_to_stop.h"
#include "backends/layers/panel_backend.h"
#include "backends/layers/scripted_backend.h"
#include "backends/web/web_backend.h"
#include "explain/explanation_panel.h"
#include "screen/graphics_screen.h"

int main() {
    using namespace tessal;
    PageLink link;
    std::vector<std::string> errors;
    std::string fragment;
    if (pageFragment(fragment)) {
        readPageLink(fragment, link, errors);
    } else {
        // Read, it would not fit in the page's fixed memory with the rest.
        errors.push_back("the link is longer than " +
                         std::to_string(longestPageFragmentBytes / 1024) +
                         " KiB, the most the page reads");
    }
    // The page shows these lines below the canvas; the program starts without the parts they name.
    for (const std::string& error : errors) {
        std::fprintf(stderr, "tessalvorkantion: %s\n", error.c_str());
    }
    WebOptions options;
    options.tallPixels = link.aspect == Aspect::Tall;
    WebBackend backend(options);
    ScriptedBackend scripted(backend, link.script);
    // The explanation panel follows the program always; the page shows its
    // text when "Erklärungen" is ticked, and the canvas never changes for it.
    ExplanationPanel panel;
    PanelBackend withPanel(scripted, panel.panel());
    GraphicsScreen screen(withPanel);
    Framebuffer stopped;
    const int status = runToStop(screen, panel, AfterError::Wait, stopped);
    // The page stays open: it shows the screen the program stopped on (the
    // one "Ende" cleared, or an error's message), which no wait presented.
    backend.present(stopped);
    backend.showEnded(status);
    return status;
}
