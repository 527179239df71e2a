#pragma once

#include <ruby.h>

// The bodies of the global script functions that reach the libraries above
// the script library. Each gets as many arguments as the function declares.
namespace app::globals {

// User profiles (globals_users.cpp).
VALUE UserAdd(const VALUE* arguments);
VALUE UserExists(const VALUE* arguments);
VALUE UserDelete(const VALUE* arguments);
VALUE UserSelect(const VALUE* arguments);
VALUE UserlistEmpty(const VALUE* arguments);
VALUE UserlistSize(const VALUE* arguments);
VALUE UserlistSelected(const VALUE* arguments);
VALUE SeluserSetOption(const VALUE* arguments);
VALUE SeluserGetOption(const VALUE* arguments);

// The level set in force (globals_levelset.cpp).
VALUE ChangeLevelset(const VALUE* arguments);

// Messages of the current language (globals_localize.cpp).
VALUE Localize(const VALUE* arguments);

// The effect that follows the mouse (globals_effects.cpp).
VALUE StopMouseEffect(const VALUE* arguments);

// Settings (globals_config.cpp).
VALUE ConfigGet(const VALUE* arguments);
VALUE ConfigSet(const VALUE* arguments);

// Sound (globals_sound.cpp).
VALUE SndSetVolume(const VALUE* arguments);
VALUE SndGetVolume(const VALUE* arguments);
VALUE SndMute(const VALUE* arguments);
VALUE SndUnmute(const VALUE* arguments);
VALUE SfxSetVolume(const VALUE* arguments);
VALUE SfxGetVolume(const VALUE* arguments);
VALUE MusicSetVolume(const VALUE* arguments);
VALUE MusicGetVolume(const VALUE* arguments);
VALUE MusicPlay(const VALUE* arguments);
VALUE MusicPlayNl(const VALUE* arguments);
VALUE SoundPlay(const VALUE* arguments);
VALUE SoundPlayV(const VALUE* arguments);

// Display and desktop (globals_display.cpp).
VALUE VideoSetFullscreen(const VALUE* arguments);
VALUE WallpaperSet(const VALUE* arguments);

// High scores (globals_scores.cpp).
VALUE ScoresGet(const VALUE* arguments);

}  // namespace app::globals
