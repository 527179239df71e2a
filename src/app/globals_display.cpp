#include "app/global_bodies.h"

#include <string>

#include "platform/platform.h"
#include "script/global_arguments.h"

// Display mode and desktop through the platform front end.
namespace app::globals {

// Only the mode changes: the "fullscreen" setting and the shared value "fs"
// are the option screen's to keep.
VALUE VideoSetFullscreen(const VALUE* arguments) {
    platform::Platform::Instance()->SetFullscreen(script::SwitchArgument(arguments[0]));
    return Qnil;
}

VALUE WallpaperSet(const VALUE* arguments) {
    const std::string image = script::TextArgument(arguments[0]);
    const bool stretched = script::TextArgument(arguments[1]) == "stretched";
    platform::Platform::Instance()->SetWallpaper(image, stretched);
    return Qnil;
}

}  // namespace app::globals
