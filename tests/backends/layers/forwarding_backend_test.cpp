// Every layer hands each call it does not change on to the backend behind
// it, the handler for a lost display included, so that a window below any
// chain of layers can still end the run.
#include "backends/layers/forwarding_backend.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backends/layers/panel_backend.h"
#include "backends/layers/scripted_backend.h"
#include "backends/layers/typed_keys_backend.h"
#include "keys/key_script.h"
#ifndef __EMSCRIPTEN__
#include "backends/layers/recording_backend.h"
#include "output/gif_writer.h"
#endif

namespace tessal {
namespace {

// Runs each layer over a backend that counts what reaches it, to show that beeps, holds, passed
// time and the handler for a lost display come through. A table of factories builds every layer
// over whatever backend it is given, and the same calls then go through each, so a new layer needs
// one more row. The results are read from the backend behind, not from the layer. The recording
// layer takes part only outside Emscripten.
struct CountedCalls final : ScreenBackend {
    void present(const Framebuffer& /*picture*/) override { ++presents; }
    std::optional<Key> pollKey() override { return std::nullopt; }
    Key waitKey() override { return Key::character('x'); }
    void beep() override { ++beeps; }
    void holdFrame() override { ++holds; }
    void passTime() override { ++timesPassed; }
    void endOnLostDisplay(LostDisplayHandler* handler) override { lostDisplay = handler; }

    int presents = 0;
    int beeps = 0;
    int holds = 0;
    int timesPassed = 0;
    LostDisplayHandler* lostDisplay = nullptr;
};

struct NoListener final : TypedKeysListener {
    void keysTyped(const char* /*text*/, std::size_t /*length*/) override {}
};

struct NoHandler final : LostDisplayHandler {
    // The function may not return, so it aborts. The test compares only this object's address and
    // never loses a display.
    [[noreturn]] void endAfterLostDisplay(const char* /*reason*/) override { std::abort(); }
};

TEST(ForwardingBackend, EveryLayerHandsBeepHoldPassingTimeAndTheLostDisplayHandlerOn) {
    const KeyScript noKeys;
    const Panel panel;
    NoListener listener;
#ifndef __EMSCRIPTEN__
    GifWriter unopened;
#endif
    // The factories capture by reference, so the script, panel, listener and writer above must
    // outlive the layers built from them.
    const struct {
        const char* layer;
        std::function<std::unique_ptr<ScreenBackend>(ScreenBackend&)> over;
    } layers[] = {
        {"scripted",
         [&](ScreenBackend& b) { return std::make_unique<ScriptedBackend>(b, noKeys); }},
        {"panel", [&](ScreenBackend& b) { return std::make_unique<PanelBackend>(b, panel); }},
        {"typed keys",
         [&](ScreenBackend& b) { return std::make_unique<TypedKeysBackend>(b, listener); }},
#ifndef __EMSCRIPTEN__
        {"recording",
         [&](ScreenBackend& b) {
             return std::make_unique<RecordingBackend>(b, unopened,
                                                       RecordingBackend::Clock::Virtual, 0);
         }},
#endif
    };
    for (const auto& layer : layers) {
        SCOPED_TRACE(layer.layer);
        // A fresh backend starts every layer's counts at 0. Declared before the layer, it is also
        // destroyed after it.
        CountedCalls backend;
        const std::unique_ptr<ScreenBackend> over = layer.over(backend);
        NoHandler handler;
        over->endOnLostDisplay(&handler);
        EXPECT_EQ(backend.lostDisplay, &handler);
        // Null must be handed on too. It comes second because lostDisplay starts as null and would
        // pass this check even if the layer dropped both calls.
        over->endOnLostDisplay(nullptr);
        EXPECT_EQ(backend.lostDisplay, nullptr);
        over->beep();
        over->holdFrame();
        over->passTime();
        // Exactly 1 catches a call handed on twice as well as one dropped.
        EXPECT_EQ(backend.beeps, 1);
        EXPECT_EQ(backend.holds, 1);
        EXPECT_EQ(backend.timesPassed, 1);
    }
}

}  // namespace
}  // namespace tessal
