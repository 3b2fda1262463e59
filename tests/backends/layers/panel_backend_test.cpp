// The panel reaches the backend with every picture, and on its own change
// at the next poll, wait or hold, beside a copy of the last picture.
#include "backends/layers/panel_backend.h"

#include <gtest/gtest.h>

namespace tessal {
namespace {

struct ShownPictures final : ScreenBackend {
    void present(const Framebuffer& /*picture*/) override { ++alone; }
    void presentWithPanel(const Framebuffer& picture, const Panel& panel) override {
        ++withPanel;
        lastCorner = picture.at(0, 0);
        lastPanelVersion = panel.version;
    }
    std::optional<Key> pollKey() override { return std::nullopt; }
    Key waitKey() override { return Key::character('x'); }
    void beep() override {}
    void holdFrame() override {}

    int alone = 0;
    int withPanel = 0;
    int lastCorner = -1;
    std::uint32_t lastPanelVersion = 0;
};

TEST(PanelBackend, EveryPresentCarriesThePanelAndAPanelChangeIsShownAtTheNextWait) {
    ShownPictures shown;
    Panel panel;
    PanelBackend backend(shown, panel);
    // Nothing is shown before the first picture.
    panel.version = 1;
    backend.pollKey();
    EXPECT_EQ(shown.withPanel, 0);

    Framebuffer picture;
    picture.pixels[0][0] = 2;
    backend.present(picture);
    EXPECT_EQ(shown.withPanel, 1);
    EXPECT_EQ(shown.alone, 0);
    picture.pixels[0][0] = 3;  // the screen draws on; the copy stays

    backend.waitKey();
    backend.holdFrame();
    EXPECT_EQ(shown.withPanel, 1);  // nothing new to show

    const struct {
        const char* call;
        void (*make)(PanelBackend&);
    } calls[] = {
        {"poll", [](PanelBackend& b) { b.pollKey(); }},
        {"wait", [](PanelBackend& b) { b.waitKey(); }},
        {"hold", [](PanelBackend& b) { b.holdFrame(); }},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.call);
        const int before = shown.withPanel;
        ++panel.version;
        call.make(backend);
        EXPECT_EQ(shown.withPanel, before + 1);
        EXPECT_EQ(shown.lastCorner, 2);
        EXPECT_EQ(shown.lastPanelVersion, panel.version);
    }
}

}  // namespace
}  // namespace tessal
