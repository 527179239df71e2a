#pragma once

namespace game {

// The user list's commands for screens and scripts: "add_user", "del_user"
// and "sel_user" act on the process-wide list with the name found in the
// shared value "$", where a name box or list leaves it before running them.
void RegisterUserFunctors();

}  // namespace game
