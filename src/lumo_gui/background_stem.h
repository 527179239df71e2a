#pragma once

#include <string>

namespace lumo {

class Level;

// The level's option "background" as the stem of a file name, for the play
// screen's background and the preview's miniature. Only letters, digits,
// "_" and "-" pass, so level data can choose among the files of one folder
// and never point anywhere else; an empty or any other name gives "" and
// one log line.
std::string BackgroundStem(const Level& level);

}  // namespace lumo
