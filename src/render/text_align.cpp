/*
 * Maps alignment words to TextAlign values and moves a line's start left by its full or half
 * width.
 */
#include "render/text_align.h"

#include <string>

namespace render {

TextAlign ParseTextAlign(const char* word) {
    const std::string text = word == nullptr ? "" : word;
    if (text == "right") {
        return Right;
    }
    if (text == "center") {
        return Center;
    }
    return Left;
}

float AlignedStart(TextAlign align, float x, float width) {
    switch (align) {
        case Right:
            return x - width;
        case Center:
            return x - width * 0.5f;
        // Left, and any value outside the enum, starts at x.
        default:
            return x;
    }
}

}  // namespace render
