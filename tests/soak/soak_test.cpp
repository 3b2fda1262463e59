// Thousands of random walks through every screen, run headless in process so
// that a sanitizer build catches any fault on the way. Each run must end as
// its walk says: exit status 1 only for a break at a line entry, and the
// final picture showing where the run stopped.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "keys/key_script.h"
#include "soak/script_generator.h"
#include "support/headless_run.h"
#include "support/screen_text.h"

namespace tessal::soak {
namespace {

constexpr std::uint32_t firstSeed = 19820405;
constexpr int scriptCount = 2000;
constexpr int shardCount = 16;  // run side by side by ctest

bool pictureIsCleared(const Framebuffer& picture) {
    for (const auto& row : picture.pixels) {
        for (std::uint8_t pixel : row) {
            if (pixel != 0) {
                return false;
            }
        }
    }
    return true;
}

bool someRowReads(const Framebuffer& picture, const std::string& text) {
    for (int row = 1; row <= 25; ++row) {
        if (testing::textRow(picture, row) == text) {
            return true;
        }
    }
    return false;
}

// What the final picture must show where the run stopped. The views and
// the sweep of a typed body may spill over the status line, so it is read
// only for the built-in bodies, which stay in their quarters.
void expectStopShown(const GeneratedScript& generated, const Framebuffer& picture) {
    switch (generated.ending) {
        case Ending::Finish:
            EXPECT_TRUE(pictureIsCleared(picture));
            return;
        case Ending::Break:
            EXPECT_TRUE(someRowReads(picture, "*Break*"));
            return;
        case Ending::KeysUsedUp:
            break;
    }
    const bool builtIn = generated.builtInBodyShown;
    switch (generated.stopPlace) {
        case StopPlace::Title:
            EXPECT_EQ(testing::textRow(picture, 25), "  weiter : beliebige Taste druecken");
            break;
        case StopPlace::FrontAndTopViews:
            if (builtIn) {
                EXPECT_EQ(testing::textRow(picture, 25), "Grund-Aufriss,weiter:bel.Taste druecken");
            }
            break;
        case StopPlace::SideView:
            if (builtIn) {
                EXPECT_EQ(testing::textRow(picture, 25), "  Kreuzriss, weiter:bel. Taste druecken");
            }
            break;
        case StopPlace::SweepHalted:
            EXPECT_EQ(testing::textRow(picture, 13).substr(0, 20), "   Achsenwinkel: xz=");
            break;
        case StopPlace::SweepDone:
            if (builtIn) {
                EXPECT_EQ(testing::textRow(picture, 25), "Norm.Axonom.   ;Halt:H weiter:W Menue:M");
            }
            break;
        case StopPlace::ProgramSelection:
        case StopPlace::BodySelection:
        case StopPlace::FreeBodyEntry:
            break;  // a line entry: what it shows depends on all that was typed
    }
}

class SoakRuns : public ::testing::TestWithParam<int> {};

TEST_P(SoakRuns, EveryWalkEndsAsItsScriptSays) {
    for (int index = GetParam(); index < scriptCount; index += shardCount) {
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(index);
        const GeneratedScript generated = generateScript(seed);
        SCOPED_TRACE("script " + std::to_string(index) + " (seed " + std::to_string(seed) + "):\n" +
                     generated.keys);
        KeyScript script;
        KeyScriptError error;
        ASSERT_TRUE(parseKeyScript(generated.keys, script, error))
            << error.line << ":" << error.column << " " << error.what;
        RunResult result;
        runHeadless(script, result);
        ASSERT_EQ(result.exitStatus, generated.ending == Ending::Break ? 1 : 0);
        expectStopShown(generated, result.finalPicture);
        if (::testing::Test::HasFailure()) {
            return;  // one failing script says it all
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SoakRuns, ::testing::Range(0, shardCount));

TEST(SoakScripts, WalksCoverEveryScreenAndEveryKindOfEntry) {
    std::array<int, featureCount> total{};
    std::array<int, 3> endings{};
    std::array<int, stopPlaceCount> stops{};  // of the runs whose keys are used up
    std::size_t longest = 0;
    for (int index = 0; index < scriptCount; ++index) {
        const GeneratedScript generated =
            generateScript(firstSeed + static_cast<std::uint32_t>(index));
        for (std::size_t feature = 0; feature < featureCount; ++feature) {
            total[feature] += generated.features[feature];
        }
        ++endings[static_cast<std::size_t>(generated.ending)];
        if (generated.ending == Ending::KeysUsedUp) {
            ++stops[static_cast<std::size_t>(generated.stopPlace)];
        }
        longest = generated.keys.size() > longest ? generated.keys.size() : longest;
    }
    for (std::size_t feature = 0; feature < featureCount; ++feature) {
        EXPECT_GE(total[feature], 10) << featureName(static_cast<Feature>(feature));
    }
    for (int count : endings) {
        EXPECT_GE(count, scriptCount / 20);
    }
    for (int count : stops) {
        EXPECT_GE(count, 10);
    }
    EXPECT_GT(longest, 2000u);
}

}  // namespace
}  // namespace tessal::soak
