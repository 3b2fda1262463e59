// Random runs of the real program through its front door: the command line
// (in both forms), reading the key script, writing the files and the exit
// status. The scripts are the soak's random walks, some of them broken where
// an item starts, and the options are random, some of them refused. Each run
// must end as its script and options say, with whole files or none, and with
// nothing on standard error but the program's own lines. Bounded in time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_on_backend.h"
#include "soak/script_generator.h"
#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/program_process.h"
#include "support/screen_text.h"

namespace tessal::soak {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;

constexpr std::uint32_t firstSeed = 20260101;
constexpr int shardCount = 4;
constexpr int runsPerShard = 500;
// Each shard stops after this long, so that the shards together take about
// a minute however many run side by side, in the sanitizer build too.
constexpr auto shardTime = std::chrono::seconds(15);

// Bytes that break a script where an item may start, and what the error
// must say.
struct Breakage {
    const char* bytes;
    const char* says;
};
constexpr Breakage breakages[] = {
    {"\xC0\x8D", "not UTF-8"},
    {"\xE0\x80\xBC", "not UTF-8"},
    {"\xED\xA0\x80", "not UTF-8"},
    {"\xFF", "not UTF-8"},
    {"\x80", "not UTF-8"},
    {"<Foo>", "unknown key"},
    {"<wait 1000000001>", "too large"},
    {"<F11>", "unknown key"},
    {"<\n", "without"},
};

// Where in the text an item starts: not inside angle brackets and not inside
// a character of several bytes.
std::vector<std::size_t> itemStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    bool inBrackets = false;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const auto byte = at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
        if (!inBrackets && (byte & 0xC0) != 0x80) {
            starts.push_back(at);
        }
        if (at < text.size()) {
            inBrackets = text[at] == '<' ? true : text[at] == '>' ? false : inBrackets;
        }
    }
    return starts;
}

// "LINE:COLUMN:" of the byte at `at`, columns counting characters.
std::string placeOf(const std::string& text, std::size_t at) {
    std::size_t line = 1;
    std::size_t column = 1;
    const std::size_t first = text.rfind("\xEF\xBB\xBF", 0) == 0 && at >= 3 ? 3 : 0;
    for (std::size_t i = first; i < at; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if (byte != '\r' && (byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return ":" + std::to_string(line) + ":" + std::to_string(column) + ":";
}

struct PlannedRun {
    std::vector<std::string> arguments;
    std::string keys;
    bool refused = false;  // status 2, nothing written
    std::string says;      // in the line of standard error that refuses the run
    std::string place;     // in that line too: the file, line and column of a script's fault
    int status = 0;
    bool breaks = false;
    bool plainPicture = false;  // the screenshot is the screen as a run in process ends it
    bool screenshot = false;
    bool record = false;
};

std::string option(Random& random, const std::string& name, const std::string& value) {
    return random.percent(30) ? name + "=" + value : name + "\x1F" + value;
}

class FrontDoor : public testing::ProgramProcess {
protected:
    PlannedRun plan(Random& random, std::uint32_t seed) const {
        PlannedRun run;
        const GeneratedScript generated = generateScript(seed);
        run.keys = (random.percent(10) ? "\xEF\xBB\xBF" : "") + generated.keys;
        run.status = generated.ending == Ending::Break ? 1 : 0;
        run.breaks = generated.ending == Ending::Break;
        std::vector<std::string> options = {"--headless"};
        if (random.percent(15)) {
            const std::vector<std::size_t> starts = itemStarts(run.keys);
            const std::size_t at = starts[random.below(static_cast<std::uint32_t>(starts.size()))];
            const Breakage& breakage = random.pick(breakages);
            run.refused = true;
            run.place = "keys.txt" + placeOf(run.keys, at) + " ";
            run.says = breakage.says;
            run.keys.insert(at, breakage.bytes);
        }
        options.push_back(option(random, "--keys", file("keys.txt").string()));
        run.screenshot = random.percent(70);
        run.record = random.percent(40);
        const std::string picture = random.percent(20) ? "Bild ä.png" : "picture.png";
        if (run.screenshot) {
            options.push_back(option(random, "--screenshot", file(picture).string()));
        }
        if (run.record) {
            options.push_back(option(random, "--record", file("sweep.gif").string()));
        }
        const bool plain = random.percent(60);
        if (!plain) {
            options.push_back(
                option(random, "--picture-scale", std::to_string(random.between(1, 3))));
            if (random.percent(50)) {
                options.push_back(option(random, "--aspect", "4:3"));
            }
            if (random.percent(30)) {
                options.push_back("--explain");
            }
            // The random walks' typed bodies, most of them refused with a
            // line of the program's own.
            if (random.percent(30)) {
                options.push_back("--visibility");
            }
        }
        run.plainPicture = plain && !run.refused;
        if (random.percent(20)) {
            options.push_back(option(random, "--frame-ms", std::to_string(random.between(0, 1))));
        }
        if (!run.refused && random.percent(12)) {
            refuseOne(random, options, run);
        }
        for (std::size_t i = options.size(); i > 1; --i) {
            std::swap(options[i - 1], options[random.below(static_cast<std::uint32_t>(i))]);
        }
        for (const std::string& argument : options) {
            const std::size_t separator = argument.find('\x1F');
            if (separator == std::string::npos) {
                run.arguments.push_back(argument);
            } else {
                run.arguments.push_back(argument.substr(0, separator));
                run.arguments.push_back(argument.substr(separator + 1));
            }
        }
        return run;
    }

    // Adds an option the program must refuse before it starts.
    void refuseOne(Random& random, std::vector<std::string>& options, PlannedRun& run) const {
        struct Refusal {
            std::string argument;
            const char* says;
        };
        const Refusal refusals[] = {
            {"--colour", "unknown option"},
            {"--scale=0", "bad value for --scale"},
            {"--frame-ms=-1", "bad value for --frame-ms"},
            {"--headless=1", "takes no value"},
            {"--record=" + file("keys.txt").string(), "name the same file"},
            {"--screenshot=" + file("no folder/picture.png").string(), "No such file"},
            {"--screenshot=" + file("").string(), "Is a directory"},
            {"--body=" + file("none.obj").string(), "the body file cannot be read"},
            {"--save-body=" + file("keys.txt").string(), "name the same file"},
        };
        const Refusal& refusal = random.pick(refusals);
        // A second --record or --screenshot replaces the first; keep the
        // refused one the only one.
        std::erase_if(options, [&](const std::string& argument) {
            return argument.rfind(refusal.argument.substr(0, refusal.argument.find('=')), 0) == 0;
        });
        options.push_back(refusal.argument);
        run.refused = true;
        run.says = refusal.says;
        run.screenshot = run.screenshot && refusal.argument.rfind("--screenshot", 0) != 0;
        run.record = run.record && refusal.argument.rfind("--record", 0) != 0;
    }

    void check(const PlannedRun& run, const ProcessResult& result) const {
        std::size_t start = 0;
        while (start < result.err.size()) {
            const std::size_t end = result.err.find('\n', start);
            const std::string line = result.err.substr(start, end - start);
            if (line == "Try 'tessalvorkantion --help' for more information.") {
                EXPECT_TRUE(run.refused) << "a pointer to --help without a refusal";
                EXPECT_EQ(end, result.err.size() - 1)
                    << "the pointer to --help is not the last line";
                break;  // the pointer follows a refused option
            }
            EXPECT_EQ(line.rfind("tessalvorkantion: ", 0), 0u)
                << "not the program's line: " << line;
            start = end == std::string::npos ? result.err.size() : end + 1;
        }
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(file(""))) {
            const std::string name = entry.path().filename().string();
            if (name != "keys.txt" && name != "out" && name != "err") {
                files.push_back(name);
            }
        }
        if (run.refused) {
            EXPECT_EQ(result.exitStatus, 2);
            // Lines on options without effect may come first.
            bool said = false;
            std::istringstream lines(result.err);
            for (std::string line; std::getline(lines, line);) {
                said = said || (line.find(run.says) != std::string::npos &&
                                line.find(run.place) != std::string::npos);
            }
            EXPECT_TRUE(said) << "no line says " << run.place << run.says << ":\n" << result.err;
            EXPECT_EQ(files, std::vector<std::string>{}) << "written although refused";
            return;
        }
        EXPECT_EQ(result.exitStatus, run.status) << result.err;
        if (run.breaks) {
            EXPECT_NE(result.err.find("tessalvorkantion: *Break*\n"), std::string::npos);
        }
        EXPECT_EQ(files.size(), (run.screenshot ? 1u : 0u) + (run.record ? 1u : 0u))
            << "files other than the outputs";
        for (const std::string& name : files) {
            testing::IndexedImage image;
            if (name.ends_with(".png")) {
                testing::PngFacts facts;
                EXPECT_TRUE(testing::readIndexedPng(file(name).string(), image, facts)) << name;
            } else {
                std::vector<testing::GifImageFrame> frames;
                bool loops = false;
                EXPECT_TRUE(testing::readGifImages(file(name).string(), frames, loops)) << name;
                EXPECT_FALSE(frames.empty());
            }
        }
        if (run.plainPicture && run.screenshot) {
            const std::string keys =
                run.keys.rfind("\xEF\xBB\xBF", 0) == 0 ? run.keys.substr(3) : run.keys;
            const RunResult inProcess = testing::runKeys(keys);
            Framebuffer picture;
            testing::PngFacts facts;
            const std::string name = files[0].ends_with(".png") ? files[0] : files[1];
            ASSERT_TRUE(testing::readPngScreenshot(file(name).string(), picture, facts));
            EXPECT_EQ(
                std::memcmp(picture.pixels, inProcess.finalPicture.pixels, sizeof picture.pixels),
                0)
                << "the screenshot is not the screen the run in process ends on";
        }
    }

    void clearOutputs() const {
        for (const auto& entry : fs::directory_iterator(file(""))) {
            fs::remove_all(entry.path());
        }
    }
};

class FrontDoorShards : public FrontDoor, public ::testing::WithParamInterface<int> {};

std::string quoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char character : argument) {
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "'";
}

TEST_P(FrontDoorShards, EveryRunEndsAsItsScriptAndOptionsSay) {
    const auto end = std::chrono::steady_clock::now() + shardTime;
    int runs = 0;
    for (int index = GetParam(); index < shardCount * runsPerShard; index += shardCount) {
        if (std::chrono::steady_clock::now() > end) {
            break;
        }
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(index);
        Random random(seed ^ 0x5EED);
        clearOutputs();
        const PlannedRun run = plan(random, seed);
        writeKeys(run.keys);
        std::string arguments;
        for (const std::string& argument : run.arguments) {
            arguments += quoted(argument) + " ";
        }
        SCOPED_TRACE("run " + std::to_string(index) + ": " + arguments);
        check(run, this->run(arguments));
        ++runs;
        if (::testing::Test::HasFailure()) {
            return;  // one failing run says it all
        }
    }
    EXPECT_GT(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, FrontDoorShards, ::testing::Range(0, shardCount));

}  // namespace
}  // namespace tessal::soak
