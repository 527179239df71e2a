#pragma once

namespace app {

// Gives the script engine the bodies of the global functions that reach
// profiles, settings, sound, display, scores, screens and windows, the
// window framework's own (gui::RegisterGlobalFunctions) among them. Called
// once at start-up.
void RegisterGlobalFunctions();

}  // namespace app
