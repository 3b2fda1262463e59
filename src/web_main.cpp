// The program's entry in the web page: the link's key script, aspect and
// visibility, then the program on the page's canvas, as --keys in a window.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/page_link.h"
#include "app/run_to_stop.h"
#include "backends/layers/panel_backend.h"
#include "backends/layers/scripted_backend.h"
#include "backends/web/web_backend.h"
#include "explain/explanation_panel.h"
#include "screen/graphics_screen.h"
#include "views/observer_pair.h"
#include "worksheet/sheet_visibility.h"
#include "worksheet/worksheet_drawing.h"
#include "worksheet/worksheet_subject.h"
#include "worksheet/worksheet_svg.h"

namespace {

// The page's "Arbeitsblatt": the sheet of the body the views showed last,
// drawn into room made before the program starts, so that a click while the
// body turns allocates nothing. Hidden edges as "Sichtbarkeit" says.
struct PageWorksheet {
    tessal::WorksheetFollower follower;
    const tessal::VisibilityChoice* visibility = nullptr;
    tessal::WorksheetDrawing drawing;
    std::string svg;
};

const char* makePageWorksheet(void* context, int blankPicture) {
    using namespace tessal;
    auto& sheet = *static_cast<PageWorksheet*>(context);
    if (!sheet.follower.subject().bodyKnown) {
        return nullptr;
    }
    SheetChoices choices;
    if (blankPicture >= 0 && blankPicture < pictureCount) {
        choices.blank = static_cast<View>(blankPicture);
    }
    if (sheet.visibility->dashHidden()) {
        hideEdges(sheet.follower.subject(), choices);
    }
    drawWorksheet(sheet.follower.subject(), choices, sheet.drawing);
    writeWorksheetSvg(sheet.drawing, sheet.svg);
    return sheet.svg.c_str();
}

}  // namespace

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
    // The checkbox "Sichtbarkeit", which the link's visibility=1 ticks.
    const PageVisibility visibility;
    if (link.visibility) {
        PageVisibility::tick();
    }
    const auto worksheet = std::make_unique<PageWorksheet>();
    worksheet->visibility = &visibility;
    worksheet->svg.reserve(worksheetSvgRoom);
    backend.offerWorksheet(makePageWorksheet, worksheet.get());
    ObserverPair followers(panel, worksheet->follower);
    const int status = runToStop(screen, followers, AfterError::Wait, stopped, &visibility);
    // The page stays open: it shows the screen the program stopped on (the
    // one "Ende" cleared, or an error's message), which no wait presented.
    backend.present(stopped);
    backend.showEnded(status);
    return status;
}
