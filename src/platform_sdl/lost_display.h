#pragma once

namespace platform {

// Once the video runs on X: when the connection to the X server is lost (the
// server stopped, the session ended), the game logs it and ends at once with
// a failure code. It runs no exit handlers: they would close the window and
// the video through the dead connection, where Xlib waits for good. The
// profiles and settings are written whole each time they change, so nothing
// is left to save, and the single-instance lock goes with the process.
void EndOnLostDisplay();

}  // namespace platform
