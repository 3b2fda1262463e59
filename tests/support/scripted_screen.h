// The one way tests put a headless screen together: drawn into memory, with
// no window, and fed from a key script typed ahead, as a headless run does.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "backends/headless_backend.h"
#include "backends/layers/scripted_backend.h"
#include "base/program_stop.h"
#include "flow/program.h"
#include "keys/key_script.h"
#include "screen/graphics_screen.h"

namespace tessal::testing {

inline KeyScript parsedScript(std::string_view keys) {
    KeyScript script;
    KeyScriptError error;
    EXPECT_TRUE(parseKeyScript(keys, script, error))
        << error.what << " at line " << error.line << ", column " << error.column;
    return script;
}

// Once the script's keys are used up, a wait for a key throws ProgramStop.
struct ScriptedScreen {
    explicit ScriptedScreen(std::string_view keys = "") : script(parsedScript(keys)) {
        screen.enterGraphicsMode();
    }

    HeadlessBackend headless;
    KeyScript script;
    ScriptedBackend scripted{headless, script};
    GraphicsScreen screen{scripted};
};

// Runs the program until it stops where the keys of its screen end.
inline void runUntilTheKeysEnd(Program& program) {
    try {
        program.runScreens();
    } catch (const ProgramStop&) {
    }
}

// Writes text with writeChar from the given cell on.
inline void writeTextAt(GraphicsScreen& screen, int row, int column, std::string_view text) {
    screen.placeCursor(row, column);
    for (const char character : text) {
        screen.writeChar(static_cast<std::uint8_t>(character));
    }
}

}  // namespace tessal::testing
