/*
 * Keeps the picture and the panel version last handed on, so that asking presents again only when
 * the version differs.
 */
#include "backends/layers/panel_backend.h"

namespace tessal {

void PanelBackend::present(const Framebuffer& picture) {
    picture_ = picture;
    inner().presentWithPanel(picture_, panel_);
    shownVersion_ = panel_.version;
    shown_ = true;
}

void PanelBackend::beforeAsking() {
    // Before the first picture there is nothing to show the panel beside.
    if (shown_ && panel_.version != shownVersion_) {
        inner().presentWithPanel(picture_, panel_);
        shownVersion_ = panel_.version;
    }
}

}  // namespace tessal
