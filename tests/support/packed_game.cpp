/*
 * Builds a folder holding only the packed archive and the icon that sits next to it.
 */
#include "support/packed_game.h"

#include <filesystem>
#include <system_error>

namespace testsupport {

PackedGame::PackedGame(const std::string& archive) {
    namespace fs = std::filesystem;
    const fs::path from(archive);
    // The second file is qm.png, taken from the archive's own folder. Both keep their file names.
    for (const fs::path& file : {from, from.parent_path() / "qm.png"}) {
        std::error_code error;
        // The error_code overload reports failure without throwing, so each failed copy adds its
        // own line to error_.
        fs::copy_file(file, dir_.File(file.filename().string()), error);
        if (error) {
            error_ += "cannot copy " + file.string() + ": " + error.message() + "\n";
        }
    }
}

}  // namespace testsupport
