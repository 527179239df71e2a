#pragma once

namespace rendertest {

// Keeps the GL driver libraries loaded until the process ends. The X client
// unloads the driver when SDL closes the display; leak reports made at exit
// could then no longer say which library a driver-internal allocation came
// from, and the suppressions for system libraries would not match.
void KeepGraphicsDriverLoaded();

}  // namespace rendertest
