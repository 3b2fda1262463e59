// The icon's drawings: one for each size, each sharp on its own pixel grid.
// The body must stand inside the tile, mirror cleanly left to right, and its
// upright edges must be exactly as wide as the size's line width.
#include "icon/program_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace tessal {
namespace {

constexpr std::uint8_t brightWhite = 3;

struct SizeCase {
    int size;
    int lineWidth;  // of the visible edges at that size
    bool hiddenEdges;
};

void PrintTo(const SizeCase& sizeCase, std::ostream* out) {
    *out << sizeCase.size << " x " << sizeCase.size;
}

constexpr SizeCase sizeCases[] = {
    {16, 1, false}, {32, 2, false}, {48, 3, false}, {64, 4, true}, {128, 7, true}, {256, 13, true},
};

class ProgramIconSizes : public testing::TestWithParam<SizeCase> {
protected:
    void SetUp() override { ASSERT_TRUE(drawProgramIcon(GetParam().size, icon_)); }

    std::uint8_t at(int column, int row) const { return icon_.pixels[row][column]; }

    IconPicture icon_;
};

TEST_P(ProgramIconSizes, HoldsOnlyScreenColoursAndTransparency) {
    const int size = GetParam().size;
    EXPECT_EQ(icon_.size, size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            ASSERT_LE(at(column, row), transparentPixel) << column << ", " << row;
        }
    }
}

TEST_P(ProgramIconSizes, MirrorsLeftToRight) {
    // The tile mirrors about the middle of the picture; the body about its
    // own middle, which lies half a pixel aside when its lines are odd.
    const int size = GetParam().size;
    int left = size, right = -1;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            if (at(column, row) == brightWhite) {
                left = std::min(left, column);
                right = std::max(right, column);
            }
        }
    }
    ASSERT_LE(left, right);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            ASSERT_EQ(at(column, row) == transparentPixel,
                      at(size - 1 - column, row) == transparentPixel)
                << column << ", " << row;
            if (column >= left && column <= right) {
                ASSERT_EQ(at(column, row) == brightWhite,
                          at(left + right - column, row) == brightWhite)
                    << column << ", " << row;
            }
        }
    }
}

TEST_P(ProgramIconSizes, BodyStaysInsideTheTile) {
    const int size = GetParam().size;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            if (at(column, row) != brightWhite) {
                continue;
            }
            // Every neighbour of an edge pixel is tile, not the transparent outside.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = column + dx, y = row + dy;
                    if (x >= 0 && x < size && y >= 0 && y < size) {
                        ASSERT_NE(at(x, y), transparentPixel) << column << ", " << row;
                    }
                }
            }
        }
    }
}

TEST_P(ProgramIconSizes, UprightEdgesAreTheLineWidth) {
    // The middle row crosses the two upright sides of the hexagon and the two
    // slanting edges of the front face; the outermost run of white on either
    // side is an upright edge.
    const int size = GetParam().size, row = size / 2;
    int start = 0;
    while (start < size && at(start, row) != brightWhite) {
        ++start;
    }
    int end = start;
    while (end < size && at(end, row) == brightWhite) {
        ++end;
    }
    EXPECT_EQ(end - start, GetParam().lineWidth);
}

TEST_P(ProgramIconSizes, DashesTheHiddenEdgesOnlyWhereThereIsRoom) {
    constexpr std::uint8_t lightMagenta = 2;
    bool anyMagenta = false;
    for (int row = 0; row < GetParam().size; ++row) {
        for (int column = 0; column < GetParam().size; ++column) {
            anyMagenta = anyMagenta || at(column, row) == lightMagenta;
        }
    }
    EXPECT_EQ(anyMagenta, GetParam().hiddenEdges);
}

INSTANTIATE_TEST_SUITE_P(EverySize, ProgramIconSizes, testing::ValuesIn(sizeCases),
                         [](const testing::TestParamInfo<SizeCase>& sizeCase) {
                             return "Size" + std::to_string(sizeCase.param.size);
                         });

TEST(ProgramIcon, RefusesASizeItIsNotDrawnFor) {
    IconPicture icon;
    EXPECT_FALSE(drawProgramIcon(24, icon));
    EXPECT_FALSE(drawProgramIcon(0, icon));
    EXPECT_FALSE(drawProgramIcon(512, icon));
}

}  // namespace
}  // namespace tessal
