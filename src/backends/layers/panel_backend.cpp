#include "backends/layers/panel_backend.h"

namespace tessal {

void PanelBackend::present(const Framebuffer& picture) {
    picture_ = picture;
    inner_.presentWithPanel(picture_, panel_);
    shownVersion_ = panel_.version;
    shown_ = true;
}

void PanelBackend::presentIfThePanelChanged() {
    if (shown_ && panel_.version != shownVersion_) {
        inner_.presentWithPanel(picture_, panel_);
        shownVersion_ = panel_.version;
    }
}

std::optional<Key> PanelBackend::pollKey() {
    presentIfThePanelChanged();
    return inner_.pollKey();
}

Key PanelBackend::waitKey() {
    presentIfThePanelChanged();
    return inner_.waitKey();
}

void PanelBackend::holdFrame() {
    presentIfThePanelChanged();
    inner_.holdFrame();
}

}  // namespace tessal
