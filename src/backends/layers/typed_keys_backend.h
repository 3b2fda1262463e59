// Keeps the keys the program takes from the backend below it, written as a
// key script, so that a link can replay them: before each key, "<wait N>"
// for the N polls of the sweep before it that found none. Sits between a
// key script typed ahead and the real keyboard: it hears only the keys
// typed by hand.
#pragma once

#include <cstdint>

#include "base/screen_backend.h"
#include "keys/key_script.h"

namespace tessal {

// Hears each piece of script as the program takes its key; no allocation
// on the way, since the sweep takes keys while it runs.
class TypedKeysListener {
public:
    virtual void keysTyped(const char* text, std::size_t length) = 0;

protected:
    ~TypedKeysListener() = default;
};

class TypedKeysBackend final : public ScreenBackend {
public:
    TypedKeysBackend(ScreenBackend& inner, TypedKeysListener& listener)
        : inner_(inner), listener_(listener) {}

    void present(const Framebuffer& picture) override { inner_.present(picture); }
    void presentWithPanel(const Framebuffer& picture, const Panel& panel) override {
        inner_.presentWithPanel(picture, panel);
    }
    std::optional<Key> pollKey() override;
    Key waitKey() override;
    void beep() override { inner_.beep(); }
    void holdFrame() override { inner_.holdFrame(); }
    // The page below gets its turn while a link's script is typed.
    void passTime() override { inner_.passTime(); }
    void endOnLostDisplay(LostDisplayHandler* handler) override {
        inner_.endOnLostDisplay(handler);
    }

private:
    void tell(Key key);

    ScreenBackend& inner_;
    TypedKeysListener& listener_;
    std::uint64_t emptyPolls_ = 0;
};

}  // namespace tessal
