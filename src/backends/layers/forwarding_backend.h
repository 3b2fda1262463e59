// The base of every layer between the program and a backend: it forwards
// each call of the interface to the backend behind it, so a layer overrides
// only what it adds, and a call added to the interface reaches the backend
// through every layer once it is added here.
#pragma once

#include <optional>

#include "base/framebuffer.h"
#include "base/key.h"
#include "base/panel.h"
#include "base/screen_backend.h"

namespace tessal {

class ForwardingBackend : public ScreenBackend {
public:
    explicit ForwardingBackend(ScreenBackend& inner) : inner_(inner) {}

    void present(const Framebuffer& picture) override { inner_.present(picture); }
    void presentWithPanel(const Framebuffer& picture, const Panel& panel) override {
        inner_.presentWithPanel(picture, panel);
    }
    std::optional<Key> pollKey() override {
        beforeAsking();
        return inner_.pollKey();
    }
    Key waitKey() override {
        beforeAsking();
        return inner_.waitKey();
    }
    void beep() override { inner_.beep(); }
    void holdFrame() override {
        beforeAsking();
        inner_.holdFrame();
    }
    void passTime() override { inner_.passTime(); }
    void endOnLostDisplay(LostDisplayHandler* handler) override {
        inner_.endOnLostDisplay(handler);
    }

protected:
    ScreenBackend& inner() { return inner_; }

    // What a layer shows before the program asks the backend for a key or a
    // frame's hold, when the backend would otherwise keep an older picture.
    virtual void beforeAsking() {}

private:
    ScreenBackend& inner_;
};

}  // namespace tessal
