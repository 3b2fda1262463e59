// A key script typed ahead of the backend: its keys come first and in order,
// <wait N> makes the next N polls find no key, and a wait for a key passes
// over any pending wait at once. Behind it here is the headless backend.
#include "backends/layers/scripted_backend.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/program_stop.h"
#include "support/scripted_screen.h"

namespace tessal::testing {
namespace {

void expectNoKey(GraphicsScreen& screen, int polls) {
    for (int poll = 1; poll <= polls; ++poll) {
        EXPECT_EQ(screen.pollKey(), std::nullopt) << "poll " << poll;
    }
}

TEST(ScriptedBackend, PollsTakeTheKeysInOrderThenFindNone) {
    ScriptedScreen scripted("ab<F1>");
    GraphicsScreen& screen = scripted.screen;
    EXPECT_EQ(screen.pollKey(), Key::character('a'));
    EXPECT_EQ(screen.waitKey(), Key::character('b'));
    EXPECT_EQ(screen.pollKey(), Key::extended(59));
    expectNoKey(screen, 3);
}

TEST(ScriptedBackend, WaitMakesTheNextPollsFindNoKey) {
    ScriptedScreen scripted("<wait 3>a<wait 0>b<wait 2><wait 1>c");
    GraphicsScreen& screen = scripted.screen;
    expectNoKey(screen, 3);
    EXPECT_EQ(screen.pollKey(), Key::character('a'));
    EXPECT_EQ(screen.pollKey(), Key::character('b'));
    expectNoKey(screen, 3);
    EXPECT_EQ(screen.pollKey(), Key::character('c'));
    expectNoKey(screen, 1);
}

TEST(ScriptedBackend, WaitForAKeyPassesOverAPendingWait) {
    {
        // Not begun yet.
        ScriptedScreen scripted("<wait 5>a");
        EXPECT_EQ(scripted.screen.waitKey(), Key::character('a'));
    }
    {
        // Partly used: the rest of it is dropped, not kept for later polls.
        ScriptedScreen scripted("<wait 5>ab");
        GraphicsScreen& screen = scripted.screen;
        expectNoKey(screen, 2);
        EXPECT_EQ(screen.waitKey(), Key::character('a'));
        EXPECT_EQ(screen.pollKey(), Key::character('b'));
    }
    {
        // Several in a row.
        ScriptedScreen scripted("<wait 5><wait 7>m");
        EXPECT_EQ(scripted.screen.waitKey(), Key::character('m'));
    }
}

// Notes each switch with the number of keys taken before it.
struct SwitchLog final : RecordingSwitch {
    std::string log;
    int keysTaken = 0;
    void pauseRecording() override { log += "off@" + std::to_string(keysTaken) + " "; }
    void resumeRecording() override { log += "on@" + std::to_string(keysTaken) + " "; }
};

TEST(ScriptedBackend, RecordSwitchesAreToldWhenTheProgramAsksForTheNextKey) {
    const struct {
        const char* keys;
        const char* log;
    } cases[] = {
        {"<record off>ab<record on>c", "off@0 on@2 "},
        {"a<wait 2><record off><wait 1><record on>b", "off@1 on@1 "},
        {"ab<record off>", "off@2 "},
    };
    for (const auto& switched : cases) {
        SCOPED_TRACE(switched.keys);
        ScriptedScreen scripted(switched.keys);
        SwitchLog switches;
        scripted.scripted.switchRecordingWith(switches);
        GraphicsScreen& screen = scripted.screen;
        // Polls take keys and waits; a wait for a key ends the script.
        for (int poll = 0; poll < 10; ++poll) {
            if (screen.pollKey()) {
                ++switches.keysTaken;
            }
        }
        EXPECT_THROW(screen.waitKey(), ProgramStop);
        EXPECT_EQ(switches.log, switched.log);
    }
    // Without a recording the switches are no keys and do nothing.
    ScriptedScreen unrecorded("<record off>a<record on>");
    EXPECT_EQ(unrecorded.screen.waitKey(), Key::character('a'));
    EXPECT_THROW(unrecorded.screen.waitKey(), ProgramStop);
}

TEST(ScriptedBackend, WaitWithNoKeyLeftStopsAHeadlessRun) {
    ScriptedScreen scripted("a<wait 4>");
    GraphicsScreen& screen = scripted.screen;
    EXPECT_EQ(screen.waitKey(), Key::character('a'));
    try {
        screen.waitKey();
        ADD_FAILURE() << "did not stop";
    } catch (const ProgramStop& stop) {
        EXPECT_EQ(stop.exitStatus, 0);
    }
}

TEST(ScriptedBackend, BeepsReachTheBackendBehind) {
    ScriptedScreen scripted;
    scripted.screen.beep();
    scripted.screen.beep();
    EXPECT_EQ(scripted.headless.beeps(), 2);
}

// A backend that counts how often it is given the chance to pass time and
// has no keys of its own.
class TimeCountingBackend final : public ScreenBackend {
public:
    void present(const Framebuffer& /*picture*/) override {}
    std::optional<Key> pollKey() override { return std::nullopt; }
    Key waitKey() override { throw ProgramStop{0}; }
    void beep() override {}
    void holdFrame() override {}
    void passTime() override { ++times; }
    int times = 0;
};

// A long script of keys that need no wait types for seconds: the backend
// behind it (the browser's page) gets its chance every few items, by polls
// and by waits for a key alike, and never in between for a short script.
TEST(ScriptedBackend, ALongScriptGivesTheBackendBehindItTimeNowAndThen) {
    KeyScript script;
    KeyScriptError error;
    ASSERT_TRUE(parseKeyScript(std::string(1600, 'a'), script, error));
    TimeCountingBackend inner;
    ScriptedBackend scripted(inner, script);
    for (int key = 0; key < 800; ++key) {
        ASSERT_EQ(scripted.waitKey(), Key::character('a'));
    }
    for (int key = 0; key < 800; ++key) {
        ASSERT_EQ(scripted.pollKey(), Key::character('a'));
    }
    // At least once in every 64 items, and not for every item.
    EXPECT_GE(inner.times, 1600 / 64);
    EXPECT_LT(inner.times, 1600 / 4);
}

}  // namespace
}  // namespace tessal::testing
