#pragma once

#include <optional>
#include <string>

namespace lumo {

class Level;

// The level's option "background" as the stem of a file name, for the play
// screen's background and the preview's miniature. A level without one gives
// the empty stem, which names the folder's file with nothing before its
// extension. Otherwise only letters, digits, "_" and "-" pass, so level data
// can choose among the files of one folder and never point anywhere else;
// any other name gives nothing and one log line.
std::optional<std::string> BackgroundStem(const Level& level);

}  // namespace lumo
