// A body typed ahead as keys shows every screen that typing its answers by
// hand shows, pixel for pixel, and leaves the same body behind.
#include "app/body_answers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_to_stop.h"
#include "backends/headless_backend.h"
#include "backends/layers/scripted_backend.h"
#include "bodies/body_file.h"
#include "keys/key_script.h"

namespace tessal {
namespace {

// Every picture presented, in order, and the body the views showed last.
struct Screens final : ScreenBackend, ShownBodyListener {
    void present(const Framebuffer& picture) override { pictures.push_back(picture); }
    std::optional<Key> pollKey() override { return headless.pollKey(); }
    Key waitKey() override { return headless.waitKey(); }
    void beep() override {}
    void holdFrame() override {}
    void bodyShown(const Body& shown, std::optional<BuiltInBody> /*builtIn*/) override {
        body = shown;
    }

    HeadlessBackend headless;
    std::vector<Framebuffer> pictures;
    Body body;
};

void run(const KeyScript& script, Screens& screens) {
    ScriptedBackend scripted(screens, script);
    GraphicsScreen screen(scripted);
    ViewsObserver quiet;
    Framebuffer stopped;
    EXPECT_EQ(runToStop(screen, quiet, AfterError::End, stopped, {}, &screens), 0);
}

KeyScript parsed(const std::string& keys, KeyScript script = {}) {
    KeyScriptError error;
    EXPECT_TRUE(parseKeyScript(keys, script, error)) << error.what;
    return script;
}

void expectSameScreens(const Screens& answered, const Screens& typed) {
    ASSERT_EQ(answered.pictures.size(), typed.pictures.size());
    for (std::size_t i = 0; i < typed.pictures.size(); ++i) {
        ASSERT_EQ(std::memcmp(answered.pictures[i].pixels, typed.pictures[i].pixels,
                              sizeof typed.pictures[i].pixels),
                  0)
            << "picture " << i;
    }
}

std::string sourceFile(const std::string& path) {
    std::ifstream file(std::string(TESSAL_SOURCE) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The guide's house, from its body file and from its key script, on to the
// sweep halted at frame 30.
TEST(BodyAnswers, TheHouseFileShowsWhatItsTypedKeysShow) {
    BodyFile house;
    BodyFileProblem problem;
    ASSERT_TRUE(readBodyFile(sourceFile("docs/anleitung/haus.obj"), house, problem))
        << problem.what;
    KeyScript answers;
    appendBodyAnswers(house.body, answers);
    Screens answered;
    run(parsed("ab<wait 30>h", answers), answered);
    Screens typed;
    run(parsed(sourceFile("docs/anleitung/haus.keys") + "ab<wait 30>h"), typed);
    EXPECT_GT(typed.pictures.size(), 150u);  // the dialog, the views and 30 frames
    expectSameScreens(answered, typed);
    EXPECT_EQ(std::memcmp(&answered.body, &typed.body, sizeof(Body)), 0);
}

// Numbers that need their digits, an edge to the origin, a magnification
// with a fraction: typed as a person writes them.
TEST(BodyAnswers, OddNumbersAreTypedAsWrittenAndReadBackExactly) {
    Body body;
    body.pointCount = 2;
    body.edgeCount = 2;
    body.pointX[1] = 0.1f;
    body.pointY[1] = -2.5f;
    body.pointZ[1] = 1e-5f;
    body.pointX[2] = 3;
    body.pointZ[2] = 40;
    body.edgeStart[1] = 1;
    body.edgeEnd[1] = 2;
    body.edgeStart[2] = 2;
    body.edgeEnd[2] = 0;
    body.magnification = 1.25f;
    KeyScript answers;
    appendBodyAnswers(body, answers);
    Screens answered;
    run(parsed("ab", answers), answered);
    Screens typed;
    run(parsed("x2<Enter>2<Enter>2<Enter>0.1<Enter>-2.5<Enter>1e-05<Enter>3<Enter>0<Enter>"
               "40<Enter>1<Enter>2<Enter>2<Enter>0<Enter>1.25<Enter>ab"),
        typed);
    expectSameScreens(answered, typed);
    EXPECT_EQ(std::memcmp(&answered.body, &body, sizeof(Body)), 0);
}

}  // namespace
}  // namespace tessal
