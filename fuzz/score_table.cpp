// Reads arbitrary bytes as a high-score file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/log.h"
#include "game/score_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once, with the process id in it, so fuzzing processes running side by side do not
    // overwrite each other's input file.
    static const std::string path = "/tmp/fuzz-score-" + std::to_string(getpid()) + ".sc";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    game::ScoreTable table;
    table.Read(path);
    // Looks at up to 12 entries and stops at the first zero score.
    for (uint32_t index = 0; index < 12; ++index) {
        if (table.GetEntry(index)->score == 0) {
            break;
        }
    }
    return 0;
}
