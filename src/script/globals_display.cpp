#include "script/global_bodies.h"

#include "script/global_boundary.h"

// Display mode and desktop through the platform front end.
namespace script::globals {

VALUE VideoSetFullscreen(const VALUE*) {
    return NotAvailableYet("video_set_fullscreen");
}

VALUE WallpaperSet(const VALUE*) {
    return NotAvailableYet("wallpaper_set");
}

}  // namespace script::globals
