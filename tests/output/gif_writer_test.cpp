// The GIF writer's timing: which pictures become frames and how long each
// stands, for pictures shown at given times; frames too short for browsers
// merge into the next, rounding keeps the animation's whole length, and a
// picture that stood longer than a frame's delay can hold (655.35 s) goes on
// in further frames instead of losing whole multiples of it.
#include "output/gif_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/gif_reader.h"

namespace tessal::testing {
namespace {

// Shows numbered pictures to a GifWriter at given times, then reads the finished file back and
// compares its frames with the expected ones. Times go in as milliseconds and come back as the
// hundredths of a second that GIF delays are counted in. The order matters: the output is opened
// before the writer, the writer is closed before the output is committed, and the file is read
// only after that.
struct Shown {
    int picture;  // which picture, from 0
    long long milliseconds;
};

// A picture that goes on over several frames is listed once for each of them, under the same
// number.
struct Written {
    int picture;
    int delayCentiseconds;
};

// A picture stands until the next one is shown, and the last one until closedAt.
struct TimingCase {
    const char* name;
    std::vector<Shown> shown;
    long long closedAt;
    std::vector<Written> frames;
};

// Picture n differs from every other in one pixel of its own.
std::unique_ptr<Framebuffer> picture(int number) {
    auto made = std::make_unique<Framebuffer>();
    // The number is split into row and column, so it must stay below the count of pixels on the
    // screen.
    made->pixels[number / screenWidth][number % screenWidth] = 3;
    return made;
}

// Delays are differences of rounded end times. Ends at 66, 131, 197 and 262 ms round to 7, 13, 20
// and 26, giving 7, 6, 7 and 6, which add up to the true 26; rounding each duration alone would
// give 28.
TEST(GifWriter, FramesAndTheirDelays) {
    // When a picture is split, no part may fall below two centiseconds. 655'360 ms are 65536, and
    // a full 65535 would leave 1, so the parts are 65534 and 2. 701'000 ms are 70100, which splits
    // into 65535 and 4565 without such care.
    const TimingCase cases[] = {
        {"each long enough", {{0, 0}, {1, 100}, {2, 250}}, 400, {{0, 10}, {1, 15}, {2, 15}}},
        {"the same picture again only stands longer",
         {{0, 0}, {0, 50}, {1, 100}},
         200,
         {{0, 10}, {1, 10}}},
        {"rounded on the running total, as the sweep's 65.6 ms frames",
         {{0, 0}, {1, 66}, {2, 131}, {3, 197}},
         262,
         {{0, 7}, {1, 6}, {2, 7}, {3, 6}}},
        {"one centisecond merges into the next",
         {{0, 0}, {1, 100}, {2, 110}},
         300,
         {{0, 10}, {2, 20}}},
        {"no time at all merges into the next", {{0, 0}, {1, 0}, {2, 0}}, 100, {{2, 10}}},
        {"a run of short ones merges until two centiseconds are reached",
         {{0, 0}, {1, 100}, {2, 105}, {3, 112}, {4, 119}},
         300,
         {{0, 10}, {3, 2}, {4, 18}}},
        {"exactly two centiseconds stand", {{0, 0}, {1, 20}}, 100, {{0, 2}, {1, 8}}},
        {"a short last frame is left out", {{0, 0}, {1, 100}}, 105, {{0, 10}}},
        {"a short only frame stands two centiseconds", {{0, 0}}, 4, {{0, 2}}},
        {"the longest delay a frame holds",
         {{0, 0}, {1, 655'350}},
         656'350,
         {{0, 65535}, {1, 100}}},
        {"longer goes on in a frame of one unchanged pixel",
         {{0, 0}, {1, 701'000}},
         702'000,
         {{0, 65535}, {0, 4565}, {1, 100}}},
        {"the frame that goes on is not too short either",
         {{0, 0}, {1, 655'360}},
         656'360,
         {{0, 65534}, {0, 2}, {1, 100}}},
        {"three hours",
         {{0, 0}, {1, 10'800'000}},
         10'801'000,
         {{0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 65535},
          {0, 31440},
          {1, 100}}},
    };
    // The process id keeps test runs going on at the same time from writing to one file.
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tessal-gif-timing-" + std::to_string(::getpid()) + ".gif");
    for (const TimingCase& timing : cases) {
        SCOPED_TRACE(timing.name);
        {
            // The block ends the lives of writer and output before the file is read; the writer,
            // declared later, goes first.
            OutputFile output;
            ASSERT_TRUE(output.open(path.string())) << output.failure();
            GifWriter writer;
            ASSERT_TRUE(writer.open(output));
            for (const Shown& shown : timing.shown) {
                // The picture is a temporary that is gone after this statement, so the writer must
                // take what it needs during the call.
                writer.show(*picture(shown.picture), shown.milliseconds);
            }
            // Only the closing time settles how long the last picture stood, so its frame cannot
            // be finished earlier.
            ASSERT_TRUE(writer.close(timing.closedAt));
            ASSERT_TRUE(output.commit()) << output.failure();
        }
        std::vector<GifFrame> frames;
        bool loops = false;
        ASSERT_TRUE(readGif(path.string(), frames, loops));
        EXPECT_EQ(frames.size(), timing.frames.size());
        // A wrong count is reported above; going on by index could run past the shorter list, so
        // the next case is taken instead.
        if (frames.size() != timing.frames.size()) {
            continue;
        }
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "frame " << i);
            EXPECT_EQ(frames[i].delayCentiseconds, timing.frames[i].delayCentiseconds);
            // The whole picture is compared, so a frame that stores only one pixel must still show
            // everything around it.
            EXPECT_EQ(
                std::memcmp(frames[i].picture.pixels, picture(timing.frames[i].picture)->pixels,
                            sizeof frames[i].picture.pixels),
                0)
                << "not picture " << timing.frames[i].picture;
        }
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace tessal::testing
