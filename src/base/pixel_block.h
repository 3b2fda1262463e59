// How large one screen pixel is drawn when the picture is shown or written
// bigger: a block `wide` by `tall` output pixels. Tall pixels stand for the
// 4:3 displays such programs were made for, 1.2 times as tall as wide.
#pragma once

namespace tessal {

struct PixelBlock {
    int wide = 1;
    int tall = 1;
    friend bool operator==(const PixelBlock&, const PixelBlock&) = default;
};

// The nearest whole number to 1.2 times `wide`, so that every row of the
// picture keeps one height; 1.2 N is always a fifth away from a half, never a tie.
constexpr int tallBlockHeight(int wide) {
    return (12 * wide + 5) / 10;
}

constexpr PixelBlock pixelBlock(int wide, bool tallPixels) {
    return {wide, tallPixels ? tallBlockHeight(wide) : wide};
}

}  // namespace tessal
