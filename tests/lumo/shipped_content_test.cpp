// The game's own data files, read by the game's own loaders: the level set,
// the power-up table and the default settings, and every level played out.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "config/config.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/strings.h"
#include "io/xml_document_cache.h"
#include "lumo/ball_kinds.h"
#include "lumo/greedy_player.h"
#include "lumo/level_set.h"
#include "lumo/powerup_set.h"
#include "lumo/powerup_table.h"
#include "math/random.h"
#include "support/loader_log.h"
#include "support/log_capture.h"
#include "support/scripted_ticks.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace {

constexpr int32_t kWidth = 22;
constexpr int32_t kHeight = 16;
// Two runs of the same levels: a margin that holds under both is no luck.
constexpr uint32_t kSeeds[] = {20240611, 77031};

// Lines the level set's and power-up table's loaders and a level's reset
// always write, besides the file loaders' progress lines; anything else is a
// complaint about the data.
bool IsRoutine(const std::string& line) {
    if (testsupport::IsLoaderProgressLine(line)) {
        return true;
    }
    for (const char* prefix : {"LevelSet::Load ", "Board CREATE", "Board::Reset()",
                               "found valid level", "creating preplaced ball ", "POWERUPS: "}) {
        if (line.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> Complaints(const testsupport::LogCapture& log, size_t from) {
    std::vector<std::string> complaints;
    for (size_t i = from; i < log.Lines().size(); ++i) {
        if (!IsRoutine(log.Lines()[i])) {
            complaints.push_back(log.Lines()[i]);
        }
    }
    return complaints;
}

std::vector<std::string> MissingFiles(const testsupport::LogCapture& log, size_t from) {
    return testsupport::MissingLoads(std::vector<std::string>(
        log.Lines().begin() + static_cast<std::ptrdiff_t>(from), log.Lines().end()));
}

class ShippedContentTest : public ::testing::Test {
protected:
    ShippedContentTest() {
        // The settings file of the run stays out of the source tree.
        core::Config::SetPath(config_dir_.File("config.cfg"));
        core::Clock::Destroy();
        Tick(0);
        lumo::PowerupSet::Instance()->Select("");
        ForgetLoadedFiles();
    }
    ~ShippedContentTest() override {
        core::Clock::Destroy();
        core::Context::Destroy();
        ForgetLoadedFiles();
        // The game's defaults go too, while the settings file is still there.
        core::Config::Destroy();
    }

    // Other tests keep documents and kinds of their own under the game's
    // file names; these tests read the game's files alone, and leave them
    // to no other test.
    static void ForgetLoadedFiles() {
        io::XmlDocumentCache::Destroy();
        lumo::PowerupTable::Destroy();
        lumo::LevelSet::Destroy();
    }

    void LoadAll() {
        lumo::LevelSet::Instance()->Load("data/levels.xml");
        lumo::PowerupTable::Instance()->Load("data/powerups.xml");
        core::Config::Instance()->LoadDefaults("data/defaults.cfg");
    }

    void Tick(uint32_t t) {
        ticks_.Set(start_ + t);
        core::Clock::Instance()->Update();
    }

    // A board of the play screen's size on `level`, reset at game time 0.
    std::unique_ptr<lumo::Board> Start(uint32_t index, uint32_t seed = kSeeds[0]) {
        core::Clock::Destroy();
        Tick(0);
        math::Random::Instance()->Seed(seed);
        auto board = std::make_unique<lumo::Board>(kWidth, kHeight);
        board->factory.cell_size = math::Vector2(30.0f, 30.0f);
        board->SetLevel(lumo::LevelSet::Instance()->GetLevel(index));
        return board;
    }

    std::vector<std::string> Layers(uint32_t index) {
        return core::SplitString(
            lumo::LevelSet::Instance()->GetLevel(index)->options.Get("map").ToString(), ";");
    }

    testsupport::TempDir config_dir_;
    testsupport::WorkingFolder here_{testsupport::SourceDir()};
    testsupport::LogCapture log_;
    const uint32_t start_ = 500000;
    testsupport::ScriptedTicks ticks_{start_};
};

TEST_F(ShippedContentTest, FilesLoadWithoutComplaint) {
    LoadAll();
    EXPECT_EQ(Complaints(log_, 0), std::vector<std::string>());
    EXPECT_EQ(MissingFiles(log_, 0), std::vector<std::string>());

    const lumo::LevelSet* set = lumo::LevelSet::Instance();
    EXPECT_GE(set->GetLevelCount(), 24u);
    EXPECT_GE(set->GetEpisodes().size(), 2u);
    for (uint32_t i = 0; i < set->GetLevelCount(); ++i) {
        const core::ptr<lumo::Level> level = set->GetLevel(i);
        SCOPED_TRACE(level->name);
        EXPECT_GT(level->options.Get("time_limit").AsUInt32(), 0u);
        EXPECT_NE(level->options.Get("background").ToString(), "");
    }

    // Every power-up a button can select, with what the board reads from it.
    const struct {
        const char* name;
        const char* option;  // read at every level; "" for none
    } kinds[] = {{"remove_row", "halfwidth"},   {"remove_col", "halfwidth"},
                 {"remove_block", "halfwidth"}, {"remove_color", ""},
                 {"recolor", "halfwidth"},      {"reshuffle", "halfwidth"},
                 {"remove_rb", "count"},        {"rnd_bombs", "count"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const core::ptr<lumo::PowerupDefinition> definition =
            lumo::PowerupTable::Instance()->Find(kind.name);
        ASSERT_TRUE(definition);
        ASSERT_GE(definition->GetLevelCount(), 1u);
        for (uint32_t level = 0; level < definition->GetLevelCount(); ++level) {
            EXPECT_GT(definition->GetLevelPrice(level), 0u);
            EXPECT_GT(definition->GetFillingTime(level, level), 1000u) << "no filling time";
            if (*kind.option != '\0') {
                EXPECT_NE(definition->GetLevelOptions(level, kind.option).type, core::Value::UNSET)
                    << "level " << level;
            }
        }
    }

    // Settings the board divides by, or that switch a feature off at 0.
    core::Config* config = core::Config::Instance();
    for (const char* name :
         {"fall_delay", "wow1", "wow2", "wow3", "highlight_threshold", "highlight2_threshold",
          "bonus_animation_length", "bonus_animation_emissions_count", "random_animations_period",
          "lightwave_threshold", "lightwave_period", "lightwave_step_time",
          "replater_action_period", "makebadball_action_period", "fps_limit_active",
          "fps_limit_inactive", "timeout_time", "lod"}) {
        EXPECT_GT(config->Get(name).AsUInt32(), 0u) << name;
    }
    for (const char* name : {"sfx_volume", "music_volume"}) {
        const float volume = config->Get(name).AsFloat();
        EXPECT_TRUE(volume > 0.0f && volume <= 1.0f) << name;
    }
    EXPECT_FALSE(config->Get("fullscreen").AsBool());
    EXPECT_FALSE(config->Get("cheats_enabled").AsBool());
}

// Every level lays out without a complaint, every column is fed, every
// preplaced ball stands on the board, and every plate can be reached: its
// cell exists, no emitter sits on it, and balls fall into it.
TEST_F(ShippedContentTest, EveryLevelLaysOutAndEveryPlateCanBeReached) {
    LoadAll();
    const uint32_t count = lumo::LevelSet::Instance()->GetLevelCount();
    for (uint32_t index = 0; index < count; ++index) {
        SCOPED_TRACE(lumo::LevelSet::Instance()->GetLevel(index)->name);
        const std::vector<std::string> layers = Layers(index);
        ASSERT_EQ(layers.size(), 5u);
        for (const std::string& layer : layers) {
            ASSERT_EQ(layer.size(), static_cast<size_t>(kWidth * kHeight));
        }
        const size_t log_start = log_.Lines().size();
        std::unique_ptr<lumo::Board> board = Start(index);
        EXPECT_EQ(Complaints(log_, log_start), std::vector<std::string>());
        EXPECT_EQ(MissingFiles(log_, log_start), std::vector<std::string>());

        for (int32_t x = 0; x < kWidth; ++x) {
            int32_t top = -1;
            int32_t emitter = -1;
            for (int32_t y = kHeight - 1; y >= 0; --y) {
                top = board->cells.At(x, y).exists ? y : top;
                emitter = board->cells.At(x, y).emitter ? y : emitter;
            }
            if (top >= 0) {
                EXPECT_TRUE(emitter >= 0 && emitter <= top) << "column " << x << " is not fed";
            }
        }
        for (int32_t x = 0; x < kWidth; ++x) {
            for (int32_t y = 0; y < kHeight; ++y) {
                const lumo::BoardCell& cell = board->cells.At(x, y);
                const char letter = layers[3][x + y * kWidth];
                if (letter != '0') {
                    EXPECT_TRUE(cell.exists)
                        << "ball " << letter << " off the board at " << x << "," << y;
                }
                if (cell.plates > 0) {
                    EXPECT_TRUE(cell.exists && !cell.emitter) << "plate at " << x << "," << y;
                }
            }
        }
        // Bad balls never match: one placed by the level must not come to
        // rest on a plate.
        std::vector<core::ptr<lumo::Ball>> bad_balls;
        for (int32_t x = 0; x < kWidth; ++x) {
            for (int32_t y = 0; y < kHeight; ++y) {
                const core::ptr<lumo::Ball>& ball = board->balls.At(x, y);
                if (ball && (ball->GetName() == "badball" || ball->GetName() == "makebadballs")) {
                    bad_balls.push_back(ball);
                }
            }
        }

        // Left alone, the emitters fill every cell of the board.
        std::vector<std::string> empty;
        for (uint32_t t = 50; t <= 15000; t += 50) {
            Tick(t);
            board->Update();
            empty.clear();
            for (int32_t x = 0; x < kWidth; ++x) {
                for (int32_t y = 0; y < kHeight; ++y) {
                    const lumo::BoardCell& cell = board->cells.At(x, y);
                    if (cell.exists && !cell.emitter && !board->balls.At(x, y)) {
                        empty.push_back(std::to_string(x) + "," + std::to_string(y));
                    }
                }
            }
            if (empty.empty() && contenttest::IsStill(*board)) {
                break;
            }
        }
        EXPECT_EQ(empty, std::vector<std::string>()) << "cells no ball reaches";
        for (const core::ptr<lumo::Ball>& ball : bad_balls) {
            EXPECT_EQ(board->cells.At(ball->x, ball->y).plates, 0)
                << "a bad ball pins the plate at " << ball->x << "," << ball->y;
        }
    }
}

// A quick greedy player plays every level under two seeds; the report shows
// which it wins and how fast. The first third are meant to be gentle: it must
// win them with time to spare under either seed, so that no outcome there
// hinges on the luck of the draw.
TEST_F(ShippedContentTest, GreedyPlayerWinsTheFirstLevels) {
    LoadAll();
    const uint32_t count = lumo::LevelSet::Instance()->GetLevelCount();
    const uint32_t gentle = count / 3;
    constexpr double kMostOfTheLimit = 0.7;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer build plays about ten times slower: only the levels the
    // player must win.
    const uint32_t played = gentle;
#else
    const uint32_t played = count;
#endif
    for (const uint32_t seed : kSeeds) {
        int wins = 0;
        std::printf("seed %u\n", seed);
        for (uint32_t index = 0; index < played; ++index) {
            std::unique_ptr<lumo::Board> board = Start(index, seed);
            contenttest::GreedyPlayer player([this](uint32_t t) { Tick(t); });
            const contenttest::PlayResult result = player.Play(*board);
            wins += result.won ? 1 : 0;
            const std::string& name = lumo::LevelSet::Instance()->GetLevel(index)->name;
            const double share = static_cast<double>(result.game_time) / result.time_limit;
            std::printf(
                "level %2u %-18s %-4s %6.1f s of %5.1f s (%3.0f%%), %3d clicks, %2u plates "
                "left%s\n",
                index + 1, name.c_str(), result.won ? "won" : "lost", result.game_time / 1000.0,
                result.time_limit / 1000.0, share * 100.0, result.clicks, board->plates_left,
                result.stuck ? " (no move left)" : "");
            if (index < gentle) {
                EXPECT_TRUE(result.won) << name << ", seed " << seed;
                EXPECT_LE(share, kMostOfTheLimit) << name << ", seed " << seed;
            }
        }
        std::printf("greedy player: %d of %u levels won\n", wins, played);
    }
}

}  // namespace
