#pragma once

namespace app {

// Gives the script engine the bodies of the global functions that reach
// profiles, settings, sound, display and scores. Called once at start-up.
void RegisterGlobalFunctions();

}  // namespace app
