// How fair the shipped levels are: every level played over 20 seeds by two
// simulated players, the person-like one (a click every 1.2 to 1.5 s after
// the board settles, no look-ahead) and the tests' quick greedy one. The
// board runs headless on the scripted clock at the game's 50 ms step, each
// play in a process of its own, several at a time. Prints each level's wins and the share of its
// time limit the wins took, then checks the set against its targets: the
// person wins every level of episode 1 in 19 seeds of 20, of episode 2 in 17,
// of episode 3 in 14 and of episode 4 in 10, and after episode 1 the greedy
// player never wins in under 15% of a level's time.
//
// bench_level_fairness [first level [last level]]   (levels counted from 1)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "config/config.h"
#include "core/clock.h"
#include "io/file_system_source.h"
#include "io/loader.h"
#include "lumo/board.h"
#include "lumo/greedy_player.h"
#include "lumo/level_set.h"
#include "lumo/person_player.h"
#include "lumo/powerup_set.h"
#include "lumo/powerup_table.h"
#include "math/random.h"
#include "support/scripted_ticks.h"
#include "support/temp_dir.h"

namespace {

constexpr int32_t kWidth = 22;
constexpr int32_t kHeight = 16;
constexpr uint32_t kSeeds = 20;
constexpr uint32_t kFirstSeed = 1;
constexpr uint32_t kClockStart = 500000;
// Person wins out of kSeeds each episode's levels must reach, in order.
constexpr uint32_t kPersonTargets[] = {19, 17, 14, 10};
// The greedy player's fastest win after episode 1, as a share of the limit.
constexpr double kFastestGreedyShare = 0.15;

enum Player : uint32_t { kPerson = 0, kGreedy = 1 };

struct Job {
    uint32_t level = 0;
    uint32_t seed = 0;
    Player player = kPerson;
};

struct Outcome {
    Job job;
    bool won = false;
    bool stuck = false;
    uint32_t plates_left = 0;
    double share = 0.0;  // of the time limit, when won
};

// The shipped data from the repository; the settings a run would write go
// to a folder of their own.
class Data {
public:
    Data() {
        core::Config::SetPath(settings_.File("config.cfg"));
        io::Loader::Instance()->ClearSources();
        io::Loader::Instance()->AddSource(
            core::ptr<io::Loader::Source>(new io::FileSystemSource(QUILL_SOURCE_DIR "/")));
        core::Config::Instance()->LoadDefaults("data/defaults.cfg");
        lumo::LevelSet::Instance()->Load("data/levels.xml");
        lumo::PowerupTable::Instance()->Load("data/powerups.xml");
        lumo::PowerupSet::Instance()->Select("");
    }

private:
    testsupport::TempDir settings_;
};

Outcome Play(const Job& job) {
    testsupport::ScriptedTicks ticks(kClockStart);
    core::Clock::Destroy();
    core::Clock::Instance()->Update();
    math::Random::Instance()->Seed(job.seed);
    lumo::Board board(kWidth, kHeight);
    board.quiet = true;
    board.factory.cell_size = math::Vector2(contenttest::kPlayerCell, contenttest::kPlayerCell);
    board.SetLevel(lumo::LevelSet::Instance()->GetLevel(job.level));
    const auto tick = [&](uint32_t t) {
        ticks.Set(kClockStart + t);
        core::Clock::Instance()->Update();
        // The play screen takes every ball that entered the board.
        while (board.PopAppearedBall()) {
        }
    };
    contenttest::PlayResult result;
    if (job.player == kPerson) {
        result = contenttest::PersonPlayer(tick, job.seed).Play(board);
    } else {
        result = contenttest::GreedyPlayer(tick).Play(board);
    }
    Outcome outcome;
    outcome.job = job;
    outcome.won = result.won;
    outcome.stuck = result.stuck;
    outcome.plates_left = board.plates_left;
    outcome.share = static_cast<double>(result.game_time) / result.time_limit;
    return outcome;
}

// Every job played by `workers` child processes, each taking every
// workers-th job and sending back what it played through a pipe.
std::vector<Outcome> PlayAll(const std::vector<Job>& jobs, uint32_t workers) {
    std::vector<std::pair<pid_t, int>> children;
    for (uint32_t worker = 0; worker < workers; ++worker) {
        int ends[2];
        if (pipe(ends) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            for (size_t i = worker; i < jobs.size(); i += workers) {
                // Each play in a process of its own, forked from the same
                // state: what an earlier play loaded or drew cannot change
                // the next one's chance, so a level plays the same whichever
                // worker takes it.
                const pid_t player = fork();
                if (player == 0) {
                    const Outcome outcome = Play(jobs[i]);
                    _exit(write(ends[1], &outcome, sizeof outcome) == sizeof outcome ? 0 : 1);
                }
                int status = 0;
                if (player < 0 || waitpid(player, &status, 0) != player || !WIFEXITED(status) ||
                    WEXITSTATUS(status) != 0) {
                    _exit(1);
                }
            }
            _exit(0);
        }
        close(ends[1]);
        children.emplace_back(pid, ends[0]);
    }
    std::vector<Outcome> outcomes;
    for (const auto& [pid, from] : children) {
        Outcome outcome;
        while (read(from, &outcome, sizeof outcome) == sizeof outcome) {
            outcomes.push_back(outcome);
        }
        close(from);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "a worker failed\n");
            std::exit(1);
        }
    }
    return outcomes;
}

struct Tally {
    uint32_t wins = 0;
    uint32_t stuck = 0;
    uint32_t plates_left = 0;  // over the losses
    double share_sum = 0.0;    // over the wins
    double fastest = 1.0;

    void Add(const Outcome& outcome) {
        if (outcome.won) {
            ++wins;
            share_sum += outcome.share;
            fastest = std::min(fastest, outcome.share);
        } else {
            plates_left += outcome.plates_left;
            stuck += outcome.stuck ? 1 : 0;
        }
    }
    double MeanShare() const { return wins == 0 ? 0.0 : share_sum / wins; }
    double MeanPlatesLeft() const {
        return wins == kSeeds ? 0.0 : static_cast<double>(plates_left) / (kSeeds - wins);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const Data data;
    const lumo::LevelSet* set = lumo::LevelSet::Instance();
    const uint32_t count = set->GetLevelCount();
    const size_t episodes = std::max<size_t>(set->GetEpisodes().size(), 1);
    const uint32_t per_episode = std::max<uint32_t>(count / episodes, 1);
    const uint32_t first = argc > 1 ? std::max(std::atoi(argv[1]), 1) - 1 : 0;
    const uint32_t last = argc > 2 ? std::min<uint32_t>(std::atoi(argv[2]), count) : count;
    if (count == 0 || first >= last) {
        std::fprintf(stderr, "no levels to play (the set holds %u)\n", count);
        return 2;
    }

    std::vector<Job> jobs;
    for (uint32_t level = first; level < last; ++level) {
        for (uint32_t seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
            jobs.push_back(Job{level, seed, kPerson});
            jobs.push_back(Job{level, seed, kGreedy});
        }
    }
    const uint32_t workers = std::max(std::thread::hardware_concurrency() * 3 / 4, 1u);
    std::vector<Tally> tallies(2 * count);
    for (const Outcome& outcome : PlayAll(jobs, workers)) {
        tallies[2 * outcome.job.level + outcome.job.player].Add(outcome);
    }

    std::printf("%u seeds per level; share: of the time limit a win took\n", kSeeds);
    std::printf("%-3s %-18s | %-34s | %s\n", "", "level", "person: wins, mean share",
                "greedy: wins, mean share, fastest");
    std::vector<std::string> misses;
    for (uint32_t level = first; level < last; ++level) {
        const Tally& person = tallies[2 * level + kPerson];
        const Tally& greedy = tallies[2 * level + kGreedy];
        const uint32_t episode = std::min<uint32_t>(level / per_episode, 3);
        const std::string& name = set->GetLevel(level)->name;
        std::printf("%2u  %-18s | %2u/%u %4.0f%% (%4.1f plates left) | %2u/%u %4.0f%% %4.0f%%\n",
                    level + 1, name.c_str(), person.wins, kSeeds, person.MeanShare() * 100.0,
                    person.MeanPlatesLeft(), greedy.wins, kSeeds, greedy.MeanShare() * 100.0,
                    greedy.wins == 0 ? 0.0 : greedy.fastest * 100.0);
        if (person.wins < kPersonTargets[episode]) {
            misses.push_back(name + ": person wins " + std::to_string(person.wins) + " < " +
                             std::to_string(kPersonTargets[episode]));
        }
        if (episode > 0 && greedy.wins > 0 && greedy.fastest < kFastestGreedyShare) {
            misses.push_back(name + ": greedy won in " +
                             std::to_string(static_cast<int>(greedy.fastest * 100.0)) + "%");
        }
    }
    if (misses.empty()) {
        std::printf("targets met\n");
    }
    for (const std::string& miss : misses) {
        std::printf("missed: %s\n", miss.c_str());
    }
    return 0;
}
