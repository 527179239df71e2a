#pragma once

#include <string>

namespace os {

// Ending the process from any thread while another may hold any lock of it
// (the log's, the allocator's, Xlib's): for a game that its own quit cannot
// end any more.

// The file that EndAbruptly adds its line to (the game's log), opened now for
// appending, so that ending opens nothing. A path that cannot be opened
// leaves standard error alone to hear the line.
void SetAbruptEndLog(const std::string& path);

// Points that file's descriptor at the file now at the path (a log begun
// anew there), keeping its number: a line EndAbruptly writes meanwhile, from
// any thread, lands whole in the old file or the new. Unlike SetAbruptEndLog,
// it closes nothing another thread may be writing through.
void RepointAbruptEndLog(const std::string& path);

// Adds the line (cut to a few hundred bytes) to that file and to standard
// error and ends the process at once with the code, running no exit
// handlers. It takes no lock and allocates nothing.
[[noreturn]] void EndAbruptly(const char* line, int code);

}  // namespace os
