// Random walks through every screen of the program, written as key scripts,
// each with what its run must end in. The walk keeps its own account of which
// typed lines the program takes and how many sweep frames poll, so it knows
// where every key lands; the same seed gives the same script everywhere.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace tessal::soak {

// std::mt19937's output is fixed by the standard; the standard
// distributions are not, so the few this generator needs are its own.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // 0 to count - 1, every value equally likely (count > 0).
    std::uint32_t below(std::uint32_t count);
    // low to high, both included.
    int between(int low, int high);
    bool percent(std::uint32_t chance) { return below(100) < chance; }

    template <typename T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        return items[below(static_cast<std::uint32_t>(N))];
    }

private:
    std::mt19937 engine_;
};

enum class Ending {
    KeysUsedUp,  // exit status 0 at a wait, the screen as it is
    Finish,      // "Ende" chosen: exit status 0, the screen cleared
    Break,       // Ctrl+C or Ctrl+Break at a line entry: exit status 1
};

// Where a run whose keys are used up waits.
enum class StopPlace {
    Title,
    ProgramSelection,
    BodySelection,
    FreeBodyEntry,
    FrontAndTopViews,
    SideView,
    SweepHalted,
    SweepDone,
};
inline constexpr std::size_t stopPlaceCount = static_cast<std::size_t>(StopPlace::SweepDone) + 1;

// What the walks must have passed through, counted over all scripts.
enum class Feature {
    TitleKey,
    BuiltInBodies,
    FreeBodies,
    ProgramChoiceRefused,
    Octahedron,
    Pyramid,
    Cuboid,
    BodyMenuBack,
    BodyChoiceRefused,
    NotANumber,
    Overflow,
    HugeNumber,
    TinyNumber,
    Fraction,
    ExponentForm,
    EmptyLine,
    EditingKeys,
    IgnoredKeys,
    FullLine,
    Views,
    SweepWait,
    SweepWrongKey,
    SweepHalt,
    HaltWrongKey,
    MenuKeyWrongKey,
    PointCountRefused,
    EdgeCountRefused,
    PointNumberRefused,
    FractionalCount,
    TwentyPoints,
    FortyEdges,
    BreakCtrlC,
    BreakCtrlBreak,
    BreakInFreeBody,
    KeysUsedUp,
    Finish,
};
inline constexpr std::size_t featureCount = static_cast<std::size_t>(Feature::Finish) + 1;
const char* featureName(Feature feature);

struct GeneratedScript {
    std::string keys;
    Ending ending = Ending::KeysUsedUp;
    StopPlace stopPlace = StopPlace::Title;  // for Ending::KeysUsedUp
    bool builtInBodyShown = false;           // the body on the screen at the stop is built in
    std::array<int, featureCount> features{};
};

GeneratedScript generateScript(std::uint32_t seed);

}  // namespace tessal::soak
