#pragma once

#include <cstdint>

namespace render {

// Which point of a line of text its x position gives.
enum TextAlign : int32_t {
    Left = 0,    // the line starts at x
    Right = 1,   // the line ends at x
    Center = 2,  // the line's middle is at x
};

// "left", "right" or "center"; any other word, or none, is Left.
TextAlign ParseTextAlign(const char* word);
// Where a line of that width starts when aligned on x.
float AlignedStart(TextAlign align, float x, float width);

}  // namespace render
