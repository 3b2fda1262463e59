// Shows the explanation panel of --explain beside the picture: sits between
// the screen and the backends and hands each picture presented on together
// with the panel. A panel that changed while the picture did not (a sweep
// frame of a body without edges, the end of the sweep) is shown at the next
// poll, wait or hold, beside a copy of the picture last presented.
#pragma once

#include <cstdint>

#include "backends/layers/forwarding_backend.h"
#include "base/framebuffer.h"
#include "base/panel.h"

namespace tessal {

class PanelBackend final : public ForwardingBackend {
public:
    PanelBackend(ScreenBackend& inner, const Panel& panel)
        : ForwardingBackend(inner), panel_(panel) {}

    void present(const Framebuffer& picture) override;
    // A picture that comes with a panel of its own still goes with this one.
    void presentWithPanel(const Framebuffer& picture, const Panel& /*panel*/) override {
        present(picture);
    }

private:
    // Shows a panel that changed since the last picture beside that picture.
    void beforeAsking() override;

    const Panel& panel_;
    Framebuffer picture_;  // the picture last presented
    std::uint32_t shownVersion_ = 0;
    bool shown_ = false;
};

}  // namespace tessal
