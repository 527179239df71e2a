/*
 * Builds test levels in which every cell exists and carries a plate, and steps boards by fixed
 * time increments until their rays and waves have run out.
 */
#include "lumo/removal_fixture.h"

namespace boardtest {

core::ptr<lumo::Level> Full(const std::string& balls, const std::string& locks) {
    std::string cells, emitters, plates, no_locks;
    for (char c : balls) {
        // A '/' passes into every layer, so all five layers break into the same rows.
        const bool row_end = c == '/';
        cells += row_end ? '/' : '1';
        emitters += row_end ? '/' : '0';
        plates += row_end ? '/' : '1';
        no_locks += row_end ? '/' : '0';
    }
    return MakeLevel(
        {{"time_limit", "600"},
         {"map", Map({cells, emitters, plates, balls, locks.empty() ? no_locks : locks})}});
}

RemovalTest::RemovalTest() {
    Setting("fall_delay", 10000000);
}

void RemovalTest::Step(lumo::Board& board) {
    At(last_ + 51);
    board.Update();
}

void RemovalTest::StepUntilStill(lumo::Board& board) {
    for (int i = 0; i < 60 && !(board.rays.empty() && board.waves.empty()); ++i) {
        Step(board);
    }
}

}  // namespace boardtest
