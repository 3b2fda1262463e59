// The built-in data stream (every value, its end, its rewind) and the
// loading of the three built-in bodies: the record each load leaves, also
// over another body through the body menu, and the cleared screen.
#include "bodies/built_in_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backends/headless_backend.h"
#include "backends/layers/scripted_backend.h"
#include "base/program_stop.h"
#include "bodies/body.h"
#include "bodies/built_in_body.h"
#include "flow/program.h"
#include "keys/key_script.h"
#include "screen/console.h"
#include "screen/graphics_screen.h"
#include "support/screen_text.h"

namespace tessal {
namespace {

using testing::bodyAfterKeys;

// Hand-written tables of three bodies are the measure for both the data stream and the loads made
// from it. The stream tests flatten the tables into one list and compare it with successive reads,
// which share a position in BuiltInData that only moves on until it is rewound. The load tests
// fill a Body from that stream and compare its slots with the table, then look at what lies beyond
// the counts, at the screen and at the stream's end. The last test does the same through key
// presses in the menus.
struct Point {
    float x = 0, y = 0, z = 0;
};
// Both ends are point numbers counted from 1, kept as float like the slots of Body they are
// compared with. The zero defaults matter: an empty Edge stands for a slot that no load has
// filled.
struct Edge {
    float start = 0, end = 0;
};

// The three bodies as they are meant to be, written independently of the
// text records the program reads them from.
struct BodyTable {
    // Also used as an index into the menu keys of the last test, so the enumerators must count
    // from 0 in menu order.
    BuiltInBody which;
    const char* name;
    std::vector<Point> points;
    std::vector<Edge> edges;
    // Checked on the loaded body only: neither this factor nor the two counts are among the values
    // of the stream.
    float magnification;
};

const BodyTable octahedron{BuiltInBody::Octahedron,
                           "octahedron",
                           {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
                           {{1, 2},
                            {2, 3},
                            {3, 4},
                            {4, 1},
                            {1, 5},
                            {2, 5},
                            {3, 5},
                            {4, 5},
                            {1, 6},
                            {2, 6},
                            {3, 6},
                            {4, 6}},
                           40};

const BodyTable pyramid{BuiltInBody::Pyramid,
                        "pyramid",
                        {{1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {0, 0, 2}},
                        {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 5}},
                        25};

const BodyTable cuboid{
    BuiltInBody::Cuboid,
    "cuboid",
    {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 3}, {1, 0, 3}, {1, 2, 3}, {0, 2, 3}},
    {{1, 2},
     {2, 3},
     {3, 4},
     {4, 1},
     {5, 6},
     {6, 7},
     {7, 8},
     {8, 5},
     {1, 5},
     {2, 6},
     {3, 7},
     {4, 8}},
    15};

// The order is that of the stream. Changing it would break expectedStream, while the tests that
// load each body would not notice.
const BodyTable* const allBodies[] = {&octahedron, &pyramid, &cuboid};

// The stream holds each body's points (x, y, z) and then its edges (start,
// end), body after body in the order of the menu.
std::vector<float> expectedStream() {
    std::vector<float> values;
    for (const BodyTable* table : allBodies) {
        for (const Point& point : table->points) {
            values.insert(values.end(), {point.x, point.y, point.z});
        }
        for (const Edge& edge : table->edges) {
            values.insert(values.end(), {edge.start, edge.end});
        }
    }
    return values;
}

// The view is used after the caught exception has gone, so message must refer to text that lives
// on, such as a literal. When there is no error, the call has used up one value of the stream.
std::string_view errorOfNextRead(BuiltInData& data) {
    try {
        readBuiltInValue(data);
    } catch (const ProgramError& error) {
        return error.message;
    }
    return "no error";
}

TEST(BuiltInData, YieldsThe121ValuesOfTheThreeBodiesInOrder) {
    const std::vector<float> expected = expectedStream();
    // Octahedron 6 x 3 + 12 x 2 = 42, pyramid 5 x 3 + 8 x 2 = 31, cuboid 8 x 3 + 12 x 2 = 48,
    // together 121. A slip in the tables stops the test here, before the values are compared.
    ASSERT_EQ(expected.size(), 121u);
    BuiltInData data;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(readBuiltInValue(data), expected[i]) << "value " << i + 1;
    }
}

TEST(BuiltInData, ReadingPastTheLastValueRaisesOutOfData) {
    BuiltInData data;
    for (int i = 0; i < 121; ++i) {
        readBuiltInValue(data);
    }
    EXPECT_EQ(errorOfNextRead(data), "Out of DATA");
    // Asked twice because the end must last: a failed read may neither wrap round to the first
    // value nor run on.
    EXPECT_EQ(errorOfNextRead(data), "Out of DATA");
}

TEST(BuiltInData, RewindStartsOverFromAnyPosition) {
    const std::vector<float> expected = expectedStream();
    // After the first value, at the end of the octahedron (42), in the middle of a pyramid point
    // (50) and at the very end (121).
    for (int readBefore : {1, 42, 50, 121}) {
        BuiltInData data;
        for (int i = 0; i < readBefore; ++i) {
            readBuiltInValue(data);
        }
        rewindBuiltInData(data);
        // One value would not be enough: the octahedron starts 1, 0 and the pyramid 1, -1, so
        // without the rewind the first read after 42 would still match.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(readBuiltInValue(data), expected[i]) << "after " << readBefore << " reads";
        }
    }
    // Even once the end has been reached and reported.
    BuiltInData data;
    for (int i = 0; i < 121; ++i) {
        readBuiltInValue(data);
    }
    EXPECT_EQ(errorOfNextRead(data), "Out of DATA");
    rewindBuiltInData(data);
    EXPECT_EQ(readBuiltInValue(data), expected[0]);
}

// Slots 1 up to the counts hold the table; slot 0 holds zero.
void expectBodyOfTable(const Body& body, const BodyTable& table) {
    SCOPED_TRACE(table.name);
    EXPECT_EQ(body.pointCount, static_cast<float>(table.points.size()));
    EXPECT_EQ(body.edgeCount, static_cast<float>(table.edges.size()));
    EXPECT_EQ(body.magnification, table.magnification);
    for (std::size_t i = 0; i < table.points.size(); ++i) {
        // The tables count from 0 and the slots from 1: points[0] belongs in slot 1.
        const int slot = static_cast<int>(i) + 1;
        EXPECT_EQ(body.pointX[slot], table.points[i].x) << "point " << slot;
        EXPECT_EQ(body.pointY[slot], table.points[i].y) << "point " << slot;
        EXPECT_EQ(body.pointZ[slot], table.points[i].z) << "point " << slot;
    }
    for (std::size_t i = 0; i < table.edges.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        EXPECT_EQ(body.edgeStart[slot], table.edges[i].start) << "edge " << slot;
        EXPECT_EQ(body.edgeEnd[slot], table.edges[i].end) << "edge " << slot;
    }
    // Point 0 is the origin, so a load that began one slot too early would shift it.
    EXPECT_EQ(body.pointX[0], 0.0f);
    EXPECT_EQ(body.pointY[0], 0.0f);
    EXPECT_EQ(body.pointZ[0], 0.0f);
    EXPECT_EQ(body.edgeStart[0], 0.0f);
    EXPECT_EQ(body.edgeEnd[0], 0.0f);
}

TEST(LoadBuiltInBody, FillsTheBodyOfItsTableAndLeavesTheOtherSlotsAlone) {
    for (const BodyTable* table : allBodies) {
        HeadlessBackend backend;
        GraphicsScreen screen(backend);
        Body body;
        BuiltInData data;
        loadBuiltInBody(table->which, body, data, screen);
        expectBodyOfTable(body, *table);
        // A fresh Body holds zeros, so anything else above the count was written by the load. For
        // the octahedron this begins at slot 7.
        for (int slot = static_cast<int>(table->points.size()) + 1; slot < pointSlots; ++slot) {
            EXPECT_EQ(body.pointX[slot], 0.0f) << table->name << " point " << slot;
        }
        for (int slot = static_cast<int>(table->edges.size()) + 1; slot < edgeSlots; ++slot) {
            EXPECT_EQ(body.edgeStart[slot], 0.0f) << table->name << " edge " << slot;
        }
    }
}

TEST(LoadBuiltInBody, CuboidEndsOnTheLastValue) {
    HeadlessBackend backend;
    GraphicsScreen screen(backend);
    Body body;
    BuiltInData data;
    // From a fresh stream the load has to pass over the 42 + 31 values of the other two bodies
    // before it takes its own 48, which ends exactly at 121.
    loadBuiltInBody(BuiltInBody::Cuboid, body, data, screen);
    EXPECT_EQ(errorOfNextRead(data), "Out of DATA");
}

TEST(LoadBuiltInBody, PyramidAfterCuboidKeepsTheCuboidsSlotsBeyondItsCounts) {
    HeadlessBackend backend;
    GraphicsScreen screen(backend);
    Body body;
    BuiltInData data;
    loadBuiltInBody(BuiltInBody::Cuboid, body, data, screen);
    // The cuboid has used up the stream, and a load does not rewind it by itself; without this
    // line the pyramid would find no values.
    rewindBuiltInData(data);
    loadBuiltInBody(BuiltInBody::Pyramid, body, data, screen);

    expectBodyOfTable(body, pyramid);
    // The pyramid has 5 points and the cuboid 8, so slots 6 to 8 must still be the cuboid's.
    for (int slot = 6; slot <= 8; ++slot) {
        const Point& left = cuboid.points[slot - 1];
        EXPECT_EQ(body.pointX[slot], left.x) << "point " << slot;
        EXPECT_EQ(body.pointY[slot], left.y) << "point " << slot;
        EXPECT_EQ(body.pointZ[slot], left.z) << "point " << slot;
    }
    // Likewise 8 edges against 12 leave edges 9 to 12.
    for (int slot = 9; slot <= 12; ++slot) {
        EXPECT_EQ(body.edgeStart[slot], cuboid.edges[slot - 1].start) << "edge " << slot;
        EXPECT_EQ(body.edgeEnd[slot], cuboid.edges[slot - 1].end) << "edge " << slot;
    }
}

TEST(LoadBuiltInBody, ClearsTheScreenAndHomesTheCursor) {
    HeadlessBackend backend;
    GraphicsScreen screen(backend);
    // The line, the moved cursor and the text make sure that the picture and the cursor differ
    // from the cleared state beforehand; otherwise a load that clears nothing would pass.
    screen.drawLine(0.0f, 0.0f, 319.0f, 199.0f, 2);
    screen.placeCursor(12, 5);
    printText(screen, "Oktaeder");
    Body body;
    BuiltInData data;
    loadBuiltInBody(BuiltInBody::Octahedron, body, data, screen);
    const Framebuffer blank{};
    EXPECT_EQ(std::memcmp(screen.picture().pixels, blank.pixels, sizeof blank.pixels), 0);
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

// Through the real menus: the body menu rewinds the data before each load,
// so a second body is its own table, and the slots beyond its counts keep
// the first body's values.

TEST(LoadBuiltInBody, SecondBodyFromTheMenuIsItsOwnTableOverTheFirst) {
    const char* const menuChoice[] = {"1", "2", "3"};
    // Each body comes once first and once second. Only the pyramid over the cuboid leaves old
    // values behind; in the other two orders the second body has at least as many points and
    // edges, so the slots beyond are zero.
    const std::pair<const BodyTable*, const BodyTable*> orders[] = {
        {&cuboid, &pyramid}, {&pyramid, &octahedron}, {&octahedron, &cuboid}};
    for (const auto& [first, second] : orders) {
        SCOPED_TRACE(std::string(first->name) + " then " + second->name);
        const std::string keys =
            std::string("x1<Enter>") + menuChoice[static_cast<int>(first->which)] +
            "<Enter>ab<wait 61>m1<Enter>" + menuChoice[static_cast<int>(second->which)] + "<Enter>";
        const Body body = bodyAfterKeys(keys);
        expectBodyOfTable(body, *second);
        for (std::size_t slot = second->points.size() + 1; slot < pointSlots; ++slot) {
            // With the pyramid over the cuboid, slot 7 must hold the cuboid's points[6], which is
            // 1, 2, 3, while slot 9 lies beyond both bodies and must be zero.
            const Point left = slot <= first->points.size() ? first->points[slot - 1] : Point{};
            EXPECT_EQ(body.pointX[slot], left.x) << "point " << slot;
            EXPECT_EQ(body.pointY[slot], left.y) << "point " << slot;
            EXPECT_EQ(body.pointZ[slot], left.z) << "point " << slot;
        }
        for (std::size_t slot = second->edges.size() + 1; slot < edgeSlots; ++slot) {
            // In the same order edge slot 9 keeps the cuboid's 1 to 5, and from slot 13 on zeros
            // are expected.
            const Edge left = slot <= first->edges.size() ? first->edges[slot - 1] : Edge{};
            EXPECT_EQ(body.edgeStart[slot], left.start) << "edge " << slot;
            EXPECT_EQ(body.edgeEnd[slot], left.end) << "edge " << slot;
        }
    }
}

}  // namespace
}  // namespace tessal
