// The program's entry in the web page: the link's body, key script, aspect
// and visibility, then the program on the page's canvas, as --body and
// --keys in a window. The page hears of the bodies shown and the keys
// typed, for its buttons that save the body and copy a link.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/body_answers.h"
#include "app/page_link.h"
#include "app/run_to_stop.h"
#include "backends/layers/panel_backend.h"
#include "backends/layers/scripted_backend.h"
#include "backends/layers/typed_keys_backend.h"
#include "backends/web/web_backend.h"
#include "backends/web/web_page_bodies.h"
#include "base/embedded_catalog.h"
#include "base/message_catalog.h"
#include "base/message_language.h"
#include "base/sweep_pace.h"
#include "explain/explanation_panel.h"
#include "explain/true_lengths.h"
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
    bool lengthsTable = false;  // with "Weitere Risse": the table on a second page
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
    choices.lengthsTable = sheet.lengthsTable;
    drawWorksheet(sheet.follower.subject(), choices, sheet.drawing);
    writeWorksheetSvg(sheet.drawing, sheet.svg);
    return sheet.svg.c_str();
}

// With "Weitere Risse" the page shows the table of true lengths of every
// body as it is drawn, below the picture.
class PageLengthsTable final : public tessal::ViewsObserver {
public:
    explicit PageLengthsTable(tessal::WebBackend& backend) : backend_(backend) {}
    void bodyRecordShown(const tessal::Body& body) override {
        backend_.showLengthsTable(tessal::lengthsTable(tessal::lengthsOf(body)).c_str());
    }

private:
    tessal::WebBackend& backend_;
};

}  // namespace

namespace {

using namespace tessal;

// Tells the page each body shown and each key typed by hand.
class PageListener final : public ShownBodyListener, public TypedKeysListener {
public:
    void bodyShown(const Body& body, std::optional<BuiltInBody> builtIn) override {
        const PageBody shown = pageBodyOf(body, builtIn);
        tellPageBodyShown(shown.file.c_str(), shown.shortForm.c_str());
    }
    void keysTyped(const char* text, std::size_t length) override {
        tellPageKeysTyped(text, length);
    }
};

}  // namespace

int main() {
    // The page's messages in the browser's language, before anything is said.
    const std::string language = pageLanguage();
    LocaleSettings locale;
    locale.lang = language;
    if (chooseMessageLanguage(locale) == MessageLanguage::German) {
        useMessageCatalog(germanCatalog, germanCatalogSize);
    }
    PageLink link;
    std::vector<std::string> errors;
    std::string fragment;
    if (pageFragment(fragment)) {
        readPageLink(fragment, link, errors);
    } else {
        // Read, it would not fit in the page's fixed memory with the rest.
        errors.push_back(filled(tr("the link is longer than %s KiB, the most the page reads"),
                                {std::to_string(longestPageFragmentBytes / 1024)}));
    }
    // The page shows these lines below the canvas; the program starts without the parts they name.
    for (const std::string& error : errors) {
        std::fprintf(stderr, "tessalvorkantion: %s\n", error.c_str());
    }
    // A body comes first, its answers typed as --body types them; the
    // link's keys go on from its views.
    KeyScript script;
    if (link.hasBody) {
        appendBodyAnswers(link.body, script);
    }
    for (const ScriptItem item : link.script) {
        script.append(item);
    }
    const std::string startBody = link.hasBody ? pageBodyOf(link.body, {}).shortForm : "";
    tellPageLinkStart(startBody.c_str(), link.keysText.c_str());
    WebOptions options;
    options.tallPixels = link.aspect == Aspect::Tall;
    if (link.frameMilliseconds >= 0) {
        options.frameMicroseconds = microsecondsFromMilliseconds(link.frameMilliseconds);
    }
    WebBackend backend(options);
    PageListener listener;
    TypedKeysBackend typedKeys(backend, listener);
    ScriptedBackend scripted(typedKeys, script);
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
    worksheet->lengthsTable = link.morePictures;
    worksheet->svg.reserve(worksheetSvgRoom);
    backend.offerWorksheet(makePageWorksheet, worksheet.get());
    ObserverPair followers(panel, worksheet->follower);
    ViewsObserver noTable;
    PageLengthsTable table(backend);
    ObserverPair observer(followers,
                          link.morePictures ? static_cast<ViewsObserver&>(table) : noTable);
    ProgramChoices choices;
    choices.morePictures = link.morePictures ? MorePictures::On : MorePictures::Off;
    choices.visibility = &visibility;
    const int status = runToStop(screen, observer, AfterError::Wait, stopped, choices, &listener);
    // The page stays open: it shows the screen the program stopped on (the
    // one "Ende" cleared, or an error's message), which no wait presented.
    backend.present(stopped);
    backend.showEnded(status);
    return status;
}
