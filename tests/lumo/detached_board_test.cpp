// The board of a level preview shows a level without touching what the play
// screen and the player's power-ups share.
#include <string>

#include "core/context.h"
#include "lumo/board_fixture.h"
#include "lumo/powerup_fixture.h"
#include "lumo/powerup_set.h"

namespace boardtest {
namespace {

class DetachedBoardTest : public BoardTest {
protected:
    DetachedBoardTest() { lumotest::LoadPowerupKinds(); }
    ~DetachedBoardTest() override {
        lumo::PowerupSet::Instance()->Parse("");
        lumo::PowerupSet::Instance()->Select("");
    }
};

TEST_F(DetachedBoardTest, ADetachedBoardPublishesNothingAndLeavesThePowerupsAlone) {
    const core::ptr<lumo::Level> level =
        MakeLevel({{"time_limit", "60"}, {"colors", "2"}, {"map", Map({"11", "11", "11"})}});
    const char* const kShared[] = {"level_id", "game_time", "game_time_progress",
                                   "remove_row_fill"};
    for (const bool detached : {false, true}) {
        SCOPED_TRACE(detached ? "detached" : "playing");
        // A power-up charging and picked for the next click, as the play
        // screen leaves it when the map shows the previews.
        lumo::PowerupSet* powerups = lumo::PowerupSet::Instance();
        powerups->Parse("remove_row:1");
        powerups->RestartAll(At(last_ + 10));
        powerups->Update(At(last_ + 3000));
        powerups->Select("remove_row");
        const float fill = powerups->Find("remove_row")->GetFill();
        ASSERT_GT(fill, 0.0f);
        core::Context::Destroy();

        lumo::Board board(2, 1);
        if (detached) {
            board.Detach();
        }
        board.SetLevel(level);
        At(last_ + 500);
        board.Update();
        board.Pause();
        At(last_ + 500);
        board.Resume();
        board.Update();

        for (const char* key : kShared) {
            EXPECT_EQ(detached, core::Context::Instance()->Get(key).type == core::Value::UNSET)
                << key;
        }
        EXPECT_EQ(detached ? "remove_row" : "", powerups->GetSelected());
        EXPECT_EQ(detached, powerups->Find("remove_row")->GetFill() == fill);
        EXPECT_EQ(detached, board.quiet);
        EXPECT_EQ(500u, board.game_time) << "its own clock runs all the same, pauses left out";
    }
}

}  // namespace
}  // namespace boardtest
