#pragma once

#include "art/shapes.h"

namespace art {

// The mark of each ball colour 1..8, so that colours that look alike to a
// colour-blind player still differ: heart, square, star, triangle, ring,
// diamond, crescent, clover. Units: the ball's radius.
Shape ColourMark(int colour);

// Marks of the special balls, in the same units.
Shape ArrowsAcross();     // clears a row
Shape ArrowsUpDown();     // clears a column
Shape ArrowsCross();      // clears a row and a column
Shape ArrowsRising();     // clears the diagonal that rises to the right
Shape ArrowsFalling();    // clears the diagonal that falls to the right
Shape ArrowsDiagonalX();  // clears both diagonals
Shape BlockGrid();        // clears a 3 x 3 block
Shape ClockFace();        // adds time
Shape ClockHands();
Shape StackedPlates();  // raises plates
Shape Spores();         // spreads bad balls
Shape Cracks();         // the bad ball's cracked stone

// A number drawn with round strokes, centred on the origin; height 1.
Shape Number(int value);

}  // namespace art
