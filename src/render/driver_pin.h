#pragma once

namespace render {

// Keeps the GL driver libraries loaded until the process ends. The X client
// unloads the driver when SDL closes the display at exit; the driver's state
// that is still allocated then shows as leaks from a library no longer there,
// which no suppression can name. Loaded to the end, its state stays
// referenced and is not reported at all.
void KeepGraphicsDriverLoaded();

}  // namespace render
