#pragma once

#include <string>

#include "support/temp_dir.h"

namespace testsupport {

// The game's folder as the build leaves it for a player: the archive the
// build packs from data/ and the window icon packed beside it, copied into a
// temporary folder with no data/ folder. A test program that uses it names
// the archive (the build's data.pak) and depends on the target that packs it.
class PackedGame {
public:
    explicit PackedGame(const std::string& archive);

    const std::string& Path() const { return dir_.Path(); }
    std::string File(const std::string& name) const { return dir_.File(name); }
    // Empty when the folder is ready; otherwise what could not be copied.
    const std::string& Error() const { return error_; }

private:
    TempDir dir_;
    std::string error_;
};

}  // namespace testsupport
