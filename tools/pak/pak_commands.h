#pragma once

#include <string>

namespace pak {

// Packs every file below the folder into the archive, in name order. Entry
// names are the files' paths as reached from the working folder ("data/..."),
// which is how the game asks for them, so the folder must lie below it.
bool PackFolder(const std::string& folder, const std::string& archive);

// Prints each entry's name and size, one line each, in table order.
bool ListArchive(const std::string& archive);

// Writes every entry to the destination folder under its own name; where
// names repeat, the first wins, as it does in the game. Names that would
// land outside the destination are skipped and reported.
bool ExtractArchive(const std::string& archive, const std::string& destination);

}  // namespace pak
