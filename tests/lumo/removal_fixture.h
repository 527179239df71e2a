#pragma once

#include <string>

#include "lumo/board_fixture.h"

namespace boardtest {

// A level whose every cell exists, holds one plate and the given ball
// (rows joined by '/'), with no emitter and ten minutes to play; `locks`
// marks locked balls with '1'.
core::ptr<lumo::Level> Full(const std::string& balls, const std::string& locks = "");

// Boards whose removals run over fall steps. Placeholders last for the whole
// test unless a test shortens them, so the grid shows every cleared cell.
class RemovalTest : public BoardTest {
protected:
    RemovalTest();

    // One fall step.
    void Step(lumo::Board& board);
    // Fall steps until no ray or wave runs (at most 60).
    void StepUntilStill(lumo::Board& board);
};

}  // namespace boardtest
