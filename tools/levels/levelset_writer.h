#pragma once

#include <string>
#include <vector>

#include "levels/level_plan.h"

namespace levels {

// The level set file: one element per line, options and bonuses in name
// order, levels numbered and given uids in play order.
std::string LevelSetXml(const std::string& set_name, const std::vector<EpisodePlan>& episodes);

}  // namespace levels
