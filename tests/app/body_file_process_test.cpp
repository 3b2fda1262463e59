// Body files through the real program: --body opens with the body as if its
// answers were typed (the same pictures as the typed keys), a key script
// goes on from its views; --save-body writes the body shown last, whole or
// absent, in a form that --body reads back to the same file; refusals come
// before anything is drawn, with the file, line and column.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/gif_reader.h"
#include "support/png_reader.h"
#include "support/program_process.h"

namespace tessal::testing {
namespace {

const std::string house = std::string(TESSAL_SOURCE) + "/docs/anleitung/haus.obj";
const std::string houseKeys = std::string(TESSAL_SOURCE) + "/docs/anleitung/haus.keys";

// The house as --save-body writes it: the magnification first, the name,
// the points, then every edge on a line of its own in the order typed.
const char* const houseSaved =
    "# tessalvorkantion: Vergroesserungsfaktor 8\n"
    "o Haus\n"
    "v 0 0 0\nv 4 0 0\nv 4 3 0\nv 0 3 0\nv 0 0 3\nv 4 0 3\nv 4 3 3\nv 0 3 3\n"
    "v 0 1.5 5\nv 4 1.5 5\n"
    "l 1 2\nl 2 3\nl 3 4\nl 4 1\nl 5 6\nl 6 7\nl 7 8\nl 8 5\n"
    "l 1 5\nl 2 6\nl 3 7\nl 4 8\nl 5 9\nl 8 9\nl 6 10\nl 7 10\nl 9 10\n";

class BodyFiles : public ProgramProcess {
protected:
    std::string writeText(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
        return file(name).string();
    }

    Framebuffer screenshot(const std::string& name) const {
        Framebuffer picture;
        PngFacts facts;
        EXPECT_TRUE(readPngScreenshot(file(name).string(), picture, facts)) << name;
        return picture;
    }

    void expectSamePictures(const std::string& a, const std::string& b) const {
        const Framebuffer first = screenshot(a);
        const Framebuffer second = screenshot(b);
        EXPECT_EQ(std::memcmp(first.pixels, second.pixels, sizeof first.pixels), 0)
            << a << " and " << b << " differ";
    }
};

TEST_F(BodyFiles, ABodyRunShowsWhatTypingItsAnswersShows) {
    const struct {
        const char* then;  // the key script after the body
    } cases[] = {{""}, {"a"}, {"ab<wait 30>h"}, {"ab<wait 61>m2<Enter>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.then);
        writeText("then.keys", c.then);
        const ProcessResult fromFile =
            run("--headless --body '" + house + "' --keys '" + file("then.keys").string() +
                "' --screenshot '" + file("body.png").string() + "'");
        ASSERT_EQ(fromFile.exitStatus, 0) << fromFile.err;
        EXPECT_EQ(fromFile.err, "");
        writeText("typed.keys", readFile(houseKeys) + c.then);
        const ProcessResult typed = run("--headless --keys '" + file("typed.keys").string() +
                                        "' --screenshot '" + file("typed.png").string() + "'");
        ASSERT_EQ(typed.exitStatus, 0) << typed.err;
        expectSamePictures("body.png", "typed.png");
    }
}

TEST_F(BodyFiles, SavedBodyReadsBackToTheSameFile) {
    const ProcessResult first =
        run("--headless --body '" + house + "' --save-body '" + file("first.obj").string() + "'");
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_EQ(readFile(file("first.obj")), houseSaved);
    const ProcessResult second = run("--headless --body '" + file("first.obj").string() +
                                     "' --save-body '" + file("second.obj").string() + "'");
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    EXPECT_EQ(readFile(file("second.obj")), houseSaved);
}

// The body shown last, whichever way it came: typed, built in, or typed
// after a file's body (which then loses the file's name).
TEST_F(BodyFiles, SavesTheBodyShownLast) {
    const struct {
        std::string arguments;
        const char* saved;
    } cases[] = {
        {"--keys '" + writeText("pyramid.keys", "x1<Enter>2<Enter>ab<wait 61>m") + "'",
         "# tessalvorkantion: Vergroesserungsfaktor 25\no Pyramide\n"
         "v 1 -1 0\nv 1 1 0\nv -1 1 0\nv -1 -1 0\nv 0 0 2\n"
         "l 1 2\nl 2 3\nl 3 4\nl 4 1\nl 1 5\nl 2 5\nl 3 5\nl 4 5\n"},
        {"--keys '" +
             writeText("typed.keys",
                       "x2<Enter>2<Enter>2<Enter>1<Enter>2<Enter>3<Enter>-0.5<Enter>0<Enter>"
                       "1e-7<Enter>1<Enter>2<Enter>2<Enter>0<Enter>12.5<Enter>") +
             "'",
         "# tessalvorkantion: Vergroesserungsfaktor 12.5\n"
         "v 1 2 3\nv -0.5 0 1e-07\n# tessalvorkantion: Ursprung\nv 0 0 0\nl 1 2\nl 2 3\n"},
        {"--body '" + house + "' --keys '" +
             writeText("after.keys",
                       "ab<wait 61>m2<Enter>1<Enter>0<Enter>4<Enter>5<Enter>6<Enter>7<Enter>") +
             "'",
         "# tessalvorkantion: Vergroesserungsfaktor 7\nv 4 5 6\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProcessResult result =
            run("--headless " + c.arguments + " --save-body '" + file("saved.obj").string() + "'");
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_EQ(readFile(file("saved.obj")), c.saved);
    }
}

TEST_F(BodyFiles, NoBodyShownLeavesThePathAsItWas) {
    writeText("old.obj", "what was there");
    const ProcessResult result = run("--headless --keys '" + writeKeys("x").string() +
                                     "' --save-body '" + file("old.obj").string() + "'");
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "tessalvorkantion: cannot write the body " + file("old.obj").string() +
                              ": no body was shown in this run\n");
    EXPECT_EQ(readFile(file("old.obj")), "what was there");
}

TEST_F(BodyFiles, RefusalsComeBeforeAnythingIsDrawn) {
    writeText("lines.obj", "v 0 0 0\nv 1 0 0\nl 1 3\n");
    writeText("crlf.obj", "\xEF\xBB\xBFv 0 0 0\r\nv 1 zwei 0\r\n");
    const struct {
        std::string arguments;
        std::string says;
    } cases[] = {
        {"--body '" + file("lines.obj").string() + "'",
         file("lines.obj").string() + ":3:5: no point 3: the points before it are 1 to 2"},
        {"--body '" + file("crlf.obj").string() + "'",
         file("crlf.obj").string() + ":2:5: not a number: zwei"},
        {"--body '" + file("none.obj").string() + "'",
         file("none.obj").string() + ": the body file cannot be read: No such file or directory"},
        {"--body ''", "option --body needs a file name"},
        {"--save-body ''", "option --save-body needs a file name"},
        {"--body '" + writeText("house.obj", readFile(house)) + "' --save-body '" +
             file("house.obj").string() + "'",
         "--save-body and --body name the same file"},
        {"--save-body '" + file("no folder/a.obj").string() + "'", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProcessResult result =
            run("--headless " + c.arguments + " --screenshot '" + file("shot.png").string() + "'");
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(file("shot.png"))) << "something was drawn";
    }
}

TEST_F(BodyFiles, StatementsLeftOutAreNamedOnce) {
    writeText("cube.obj",
              "# Blender 4.0.2\nmtllib cube.mtl\no Cube\n"
              "v 1 1 1\nv 1 -1 1\nv -1 -1 1\nvn 0 0 1\nvt 0 0\nvt 1 0\ns 0\nusemtl Material\n"
              "f 1/1/1 2/2/1 3/1/1\nvt 0 1\n");
    const ProcessResult result = run("--headless --body '" + file("cube.obj").string() + "'");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "tessalvorkantion: " + file("cube.obj").string() +
                              ": left out (only v, l, f, o and comments make the body): mtllib, "
                              "vn, vt, s, usemtl\n");
}

// The typing of the answers is not recorded: the animation begins at the
// views, as a key script's <record off> and <record on> around them would.
TEST_F(BodyFiles, ARecordingBeginsAtTheViews) {
    writeKeys("ab");
    const ProcessResult result = run(
        "--headless --body '" + house + "' --keys '" + file("keys.txt").string() + "' --record '" +
        file("house.gif").string() + "' --screenshot '" + file("views.png").string() + "'");
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    std::vector<GifFrame> frames;
    bool loops = false;
    ASSERT_TRUE(readGif(file("house.gif").string(), frames, loops));
    // The front and top views, the side view, the 61 sweep frames (the
    // first held once for the waits of the views).
    EXPECT_LE(frames.size(), 64u);
    writeKeys(readFile(houseKeys));
    ASSERT_EQ(run("--headless --keys '" + file("keys.txt").string() + "' --screenshot '" +
                  file("front.png").string() + "'")
                  .exitStatus,
              0);
    const Framebuffer front = screenshot("front.png");
    EXPECT_EQ(std::memcmp(frames.front().picture.pixels, front.pixels, sizeof front.pixels), 0)
        << "the first frame is not the front and top views";
}

}  // namespace
}  // namespace tessal::testing
