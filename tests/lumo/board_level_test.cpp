#include <tinyxml.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/context.h"
#include "lumo/board_fixture.h"

namespace boardtest {
namespace {

using LevelTest = BoardTest;

TEST_F(LevelTest, MapLayersGiveCellsEmittersPlatesBallsAndLocks) {
    const std::string map = Map({"0111/1111/1111/1111",    // cells
                                 "0000/0000/0000/0000",    // emitters
                                 "3120/04x1/0000/1111",    // plates
                                 "0a30/0900/0000/2222",    // balls
                                 "0110/1000/0000/0001"});  // locks
    auto board = Play(4, 4, MakeLevel({{"map", map}}));
    EXPECT_EQ(" S3./..../..../2222", Rows(*board));
    EXPECT_FALSE(board->cells.At(0, 0).exists);
    EXPECT_EQ(3, board->cells.At(0, 0).plates) << "a plate under a missing cell still counts";
    EXPECT_EQ(0, board->cells.At(2, 1).plates) << "'x' is no plate";
    EXPECT_EQ(0, board->cells.At(1, 1).plates) << "'4' is no plate";
    EXPECT_EQ(1, board->cells.At(3, 1).plates);
    EXPECT_EQ(3u + 1 + 2 + 1 + 4, board->plates_total);
    EXPECT_EQ(board->plates_total, board->plates_left);
    EXPECT_TRUE(board->balls.At(1, 0)->locked);
    EXPECT_TRUE(board->balls.At(2, 0)->locked);
    EXPECT_TRUE(board->balls.At(3, 3)->locked);
    EXPECT_FALSE(board->balls.At(0, 3)->locked);
    EXPECT_TRUE(log_.Has("creating preplaced ball 9"));
    // The bad ball as preplaced, then as locked, then the other locked balls.
    std::vector<std::string> appeared;
    while (core::ptr<lumo::Ball> ball = board->PopAppearedBall()) {
        appeared.push_back(ball->GetName() + (ball->locked ? "+lock" : ""));
    }
    EXPECT_EQ(
        (std::vector<std::string>{"badball+lock", "badball+lock", "default+lock", "default+lock"}),
        appeared);
    EXPECT_EQ(5, core::Context::Instance()->Get("level_id").AsUInt32());
}

TEST_F(LevelTest, EveryResetQueuesThePreplacedBallsForAnnouncementAgain) {
    auto board = Play(2, 1, MakeLevel({{"map", Map({"11", "00", "00", "a1"})}}));
    // The play screen resets the level it has just set, and again on request:
    // the queue keeps what no frame has taken yet, each ball whole.
    board->Reset();
    board->Reset();
    for (int i = 0; i < 3; ++i) {
        const core::ptr<lumo::Ball> ball = board->PopAppearedBall();
        ASSERT_TRUE(ball) << i;
        EXPECT_EQ("badball", ball->GetName());
    }
    EXPECT_FALSE(board->PopAppearedBall());
}

TEST_F(LevelTest, TokensTimeLimitAndOutOfRangeOptions) {
    struct Case {
        std::map<std::string, std::string> options;
        uint32_t time_limit;
        std::deque<int32_t> tokens;
    };
    const Case cases[] = {
        {{{"time_limit", "90"},
          {"tokens_count", "3"},
          {"tokens5_count", "2"},
          {"tokens10_count", "1"}},
         90000,
         {1, 1, 1, 5, 5, 10}},
        {{}, 0, {}},
        {{{"time_limit", "5000000"}, {"tokens_count", "4000000000"}, {"tokens10_count", "2"}},
         30000,
         {10, 10}},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> options = c.options;
        options["map"] = Map({"11/11", "00/00", "11/11"});
        auto board = Play(2, 2, MakeLevel(options));
        EXPECT_EQ(c.time_limit, board->time_limit);
        EXPECT_EQ(c.tokens, board->pending_tokens);
        EXPECT_EQ(c.tokens.size(), board->tokens_total);
    }
    EXPECT_TRUE(log_.Has("Level option tokens_count out of range: 4000000000, no such tokens"));
}

TEST_F(LevelTest, ColourWeightsComeFromColourBonusesOrElseFromTheColourCount) {
    struct Case {
        std::map<std::string, std::pair<int32_t, int32_t>> bonuses;
        std::string colors;
        std::vector<uint32_t> weights;  // kinds 1..8
        bool from_count;
    };
    const Case cases[] = {
        {{{"c_2", {7, 9}}, {"c_0", {1, 0}}}, "5", {100, 0, 100, 0, 0, 0, 0, 0}, false},
        {{}, "5", {100, 100, 100, 100, 100, 0, 0, 0}, true},
        {{}, "", {0, 0, 0, 0, 0, 0, 0, 0}, true},
        {{}, "12", {100, 100, 100, 100, 100, 100, 100, 100}, true},
    };
    for (const Case& c : cases) {
        auto board =
            Play(2, 2, MakeLevel({{"colors", c.colors}, {"map", "1111;0000;0000"}}, c.bonuses));
        std::vector<uint32_t> weights;
        for (int32_t kind = 1; kind <= 8; ++kind) {
            EXPECT_EQ(0u, board->factory.types.at(kind).threshold);
            weights.push_back(board->factory.types.at(kind).weight);
        }
        EXPECT_EQ(c.weights, weights) << c.colors;
        EXPECT_EQ(c.from_count, log_.Has("LOADING FROM COLORS COUNT")) << c.colors;
        // Special kinds take prob and delay as they are; missing ones weigh 0.
        EXPECT_EQ(0u, board->factory.types.at(12).weight);
        EXPECT_EQ(28u, board->factory.types.size());
    }
    auto board = Play(
        2, 2, MakeLevel({{"colors", "1"}, {"map", "1111;0000;0000"}}, {{"remove_row", {40, 3}}}));
    EXPECT_EQ(40u, board->factory.types.at(12).weight);
    EXPECT_EQ(3u, board->factory.types.at(12).threshold);
}

// Read through the level file's reader: a negative delay keeps its sign and
// becomes a threshold the counter never reaches; a negative prob weighs
// nothing instead of putting the kind into the pick list billions of times.
TEST_F(LevelTest, NegativeBonusNumbersInTheLevelFileKeepTheKindOutOfTheDraws) {
    TiXmlDocument document;
    document.Parse(R"(<level>
<options><option name="colors" value="1"/><option name="map" value="1111;0000;0000"/></options>
<bonuses>
<bonus name="remove_row" prob="1000000" delay="-1"/>
<bonus name="remove_col" prob="-5" delay="0"/>
<bonus name="remove_cross" prob="-2147483648" delay="0"/>
<bonus name="addtime" prob="100" delay="0"/>
</bonuses></level>)");
    ASSERT_FALSE(document.Error()) << document.ErrorDesc();
    core::ptr<lumo::Level> level(new lumo::Level(*document.FirstChildElement("level"), nullptr));
    auto board = Play(2, 2, level);

    const std::map<int32_t, lumo::BallType>& types = board->factory.types;
    EXPECT_EQ(1000000u, types.at(12).weight);
    EXPECT_EQ(4294967295u, types.at(12).threshold);
    EXPECT_EQ(0u, types.at(13).weight);
    EXPECT_EQ(0u, types.at(14).weight);
    EXPECT_TRUE(log_.Has("Level bonus remove_col has the negative prob -5, never drawn"));
    EXPECT_TRUE(
        log_.Has("Level bonus remove_cross has the negative prob -2147483648, never drawn"));
    std::map<int32_t, int> drawn;
    for (int i = 0; i < 400; ++i) {
        ++drawn[board->factory.CreateRandom()->kind];
    }
    EXPECT_EQ(2u, drawn.size()) << "only the colour and the time ball";
    EXPECT_GT(drawn[1], 0);
    EXPECT_GT(drawn[20], 0);
    // The kinds kept out of the draws can still be made by letter.
    EXPECT_EQ("remove_row", board->factory.CreateFromLetter('e')->GetName());
    EXPECT_EQ("remove_col", board->factory.CreateFromLetter('c')->GetName());
}

TEST_F(LevelTest, BrokenMapsAreLoggedAndReadAsFarAsTheyGo) {
    struct Case {
        std::string map;
        std::string rows;
        std::vector<std::string> logged;  // the case's lines about its map
    };
    const Case cases[] = {
        // A short cell layer: the cells it does not reach are missing.
        {"111;0000;0000", "../. ", {"Map layer cells has 3 cells instead of 4"}},
        // Long layers are read as far as the grid goes, the rest silently
        // ignored.
        {"1111111;00000;000000;12",
         "12/..",
         {"creating preplaced ball 1", "creating preplaced ball 2"}},
        // No map at all: nothing exists.
        {"",
         "  /  ",
         {"Map layer cells has 0 cells instead of 4", "Map layer emitters has 0 cells instead of 4",
          "Map layer plates has 0 cells instead of 4"}},
        // A letter outside the table places nothing; a fifth layer that ends
        // early locks nothing.
        {"1111;0000;0000;Z#3;",
         "../3.",
         {"creating preplaced ball Z", "creating preplaced ball 3", "creating preplaced ball #"}},
    };
    for (const Case& c : cases) {
        const size_t before = log_.Lines().size();
        auto board = Play(2, 2, MakeLevel({{"colors", "2"}, {"map", c.map}}));
        EXPECT_EQ(c.rows, Rows(*board)) << c.map;
        std::vector<std::string> logged;
        for (size_t i = before; i < log_.Lines().size(); ++i) {
            const std::string& line = log_.Lines()[i];
            if (line.rfind("Map layer", 0) == 0 || line.rfind("creating preplaced", 0) == 0) {
                logged.push_back(line);
            }
        }
        EXPECT_EQ(c.logged, logged) << c.map;
    }
}

TEST_F(LevelTest, ABoardWithoutALevelKeepsItsCellsAndPlaysThirtySeconds) {
    auto board = Play(2, 2, MakeLevel({{"map", "1011;1000;0300"}, {"time_limit", "9"}}));
    board->SetLevel(core::ptr<lumo::Level>());
    EXPECT_TRUE(log_.Has("No valid level found"));
    EXPECT_TRUE(log_.Has("POWERUPS: "));
    EXPECT_EQ(30000u, board->time_limit);
    EXPECT_TRUE(board->cells.At(0, 0).emitter);
    EXPECT_EQ(3u, board->plates_total);
}

}  // namespace
}  // namespace boardtest
