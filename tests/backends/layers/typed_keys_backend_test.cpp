// The keys typed by hand, kept as a key script: replayed ahead of a keyboard
// that types nothing, the script gives the program every key at the same
// poll or wait as the hand did.
#include "backends/layers/typed_keys_backend.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "backends/layers/scripted_backend.h"
#include "base/program_stop.h"
#include "support/key_printer.h"

namespace tessal {
namespace {

// A hand at the keyboard: each poll or wait takes the next answer.
struct Hand final : ScreenBackend {
    void present(const Framebuffer& /*picture*/) override {}
    std::optional<Key> pollKey() override {
        const std::optional<Key> key = polls.front();
        polls.pop_front();
        return key;
    }
    Key waitKey() override {
        if (waits.empty()) {
            throw ProgramStop{0};
        }
        const Key key = waits.front();
        waits.pop_front();
        return key;
    }
    void beep() override {}
    void holdFrame() override {}

    std::deque<std::optional<Key>> polls;
    std::deque<Key> waits;
};

struct Kept final : TypedKeysListener {
    void keysTyped(const char* text, std::size_t length) override { script.append(text, length); }
    std::string script;
};

// What the program asks, in order: 'p' a poll, 'w' a wait.
using Asks = std::string;

std::vector<std::optional<Key>> answers(ScreenBackend& backend, const Asks& asks) {
    std::vector<std::optional<Key>> got;
    for (const char ask : asks) {
        got.push_back(ask == 'p' ? backend.pollKey() : std::optional<Key>(backend.waitKey()));
    }
    return got;
}

TEST(TypedKeysBackend, KeptKeysReplayAtTheSamePollsAndWaits) {
    const std::optional<Key> none;
    const Key h = Key::character('h');
    const struct {
        const char* what;
        Asks asks;
        std::vector<std::optional<Key>> polls;
        std::vector<Key> waits;
        const char* script;
    } cases[] = {
        {"a menu's line",
         "www",
         {},
         {Key::character('1'), Key::character('<'), Key::character(keycode::enter)},
         "1<lt><Enter>"},
        {"h after three empty polls of the sweep",
         "ppppw",
         {none, none, none, h},
         {Key::character('w')},
         "<wait 3>hw"},
        // Empty polls before a wait: written, or a poll would take the key.
        {"empty polls then a wait", "ppwp", {none, none, h}, {Key::character('m')}, "<wait 2>mh"},
        {"keys at once", "pp", {h, Key::extended(scancode::left)}, {}, "h<Left>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hand hand;
        hand.polls.assign(c.polls.begin(), c.polls.end());
        hand.waits.assign(c.waits.begin(), c.waits.end());
        Kept kept;
        TypedKeysBackend typed(hand, kept);
        const std::vector<std::optional<Key>> byHand = answers(typed, c.asks);
        EXPECT_EQ(kept.script, c.script);

        // The kept script ahead of a hand that types nothing more.
        KeyScript script;
        KeyScriptError error;
        ASSERT_TRUE(parseKeyScript(kept.script, script, error)) << error.what;
        Hand idle;
        idle.polls.assign(c.asks.size(), none);
        ScriptedBackend replay(idle, script);
        EXPECT_EQ(answers(replay, c.asks), byHand);
    }
}

}  // namespace
}  // namespace tessal
