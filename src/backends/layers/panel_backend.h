// Shows the explanation panel of --explain beside the picture: sits between
// the screen and the backends and hands each picture presented on together
// with the panel. A panel that changed while the picture did not (a sweep
// frame of a body without edges, the end of the sweep) is shown at the next
// poll, wait or hold, beside a copy of the picture last presented.
#pragma once

#include <cstdint>

#include "base/framebuffer.h"
#include "base/panel.h"
#include "base/screen_backend.h"

namespace tessal {

class PanelBackend final : public ScreenBackend {
public:
    PanelBackend(ScreenBackend& inner, const Panel& panel) : inner_(inner), panel_(panel) {}

    void present(const Framebuffer& picture) override;
    std::optional<Key> pollKey() override;
    Key waitKey() override;
    void beep() override { inner_.beep(); }
    void holdFrame() override;

private:
    void presentIfThePanelChanged();

    ScreenBackend& inner_;
    const Panel& panel_;
    Framebuffer picture_;  // the picture last presented
    std::uint32_t shownVersion_ = 0;
    bool shown_ = false;
};

}  // namespace tessal
