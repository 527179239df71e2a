#pragma once

#include <map>
#include <string>

namespace testsupport {

// The options of a player who has seen every hint of the play screen but
// the one named: a hint for each panel with a title in the "hint" dialog
// of data/gui/game.xml, read below the working folder.
std::map<std::string, std::string> HintsSeenBut(const std::string& not_seen = "");

}  // namespace testsupport
