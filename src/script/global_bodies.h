#pragma once

#include <ruby.h>

// The C++ bodies of the global script functions, by what they reach. Each gets
// as many arguments as the function declares (see global_functions.cpp).
namespace script::globals {

// Script loading and the log (globals_script.cpp).
VALUE Log(const VALUE* arguments);
VALUE Require(const VALUE* arguments);

// Screens and windows (globals_screens.cpp).
VALUE GuiLoad(const VALUE* arguments);
VALUE GuiLoadNc(const VALUE* arguments);
VALUE GuiClear(const VALUE* arguments);
VALUE GuiPush(const VALUE* arguments);
VALUE GuiPop(const VALUE* arguments);
VALUE GuiPush2(const VALUE* arguments);
VALUE GuiPop2(const VALUE* arguments);
VALUE WindowEnable(const VALUE* arguments);
VALUE WindowDisable(const VALUE* arguments);
VALUE WindowShow(const VALUE* arguments);
VALUE WindowHide(const VALUE* arguments);
VALUE WindowSetHandlerCode(const VALUE* arguments);
VALUE StopMouseEffect(const VALUE* arguments);

// Functors and level sets (globals_game.cpp).
VALUE CallFunctor(const VALUE* arguments);
VALUE ChangeLevelset(const VALUE* arguments);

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

// Shared values, settings and messages (globals_settings.cpp).
VALUE ContextGet(const VALUE* arguments);
VALUE ContextSet(const VALUE* arguments);
VALUE ConfigGet(const VALUE* arguments);
VALUE ConfigSet(const VALUE* arguments);
VALUE Localize(const VALUE* arguments);

// High scores (globals_scores.cpp).
VALUE ScoresGet(const VALUE* arguments);

}  // namespace script::globals
