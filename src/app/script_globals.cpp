/*
 * Binds each global name that scripts call to its body in app::globals, then lets the window
 * framework register its own. The script names are the body names written in snake case, with
 * "user_exists?" keeping its question mark. Registration is the only work done here; each body
 * fetches its shared service when a script calls it.
 */
#include "app/script_globals.h"

#include "app/global_bodies.h"
#include "gui/script_globals.h"
#include "script/global_functions.h"

namespace app {

void RegisterGlobalFunctions() {
    using namespace globals;
    using script::SetGlobalBody;
    // Each call pairs a script name with one body. The bodies read their arguments by position, so
    // a body bound to the wrong name would read the wrong slots.
    SetGlobalBody("user_add", &UserAdd);
    SetGlobalBody("user_exists?", &UserExists);
    SetGlobalBody("user_delete", &UserDelete);
    SetGlobalBody("user_select", &UserSelect);
    SetGlobalBody("userlist_empty", &UserlistEmpty);
    SetGlobalBody("userlist_size", &UserlistSize);
    SetGlobalBody("userlist_selected", &UserlistSelected);
    SetGlobalBody("seluser_set_option", &SeluserSetOption);
    SetGlobalBody("seluser_get_option", &SeluserGetOption);
    SetGlobalBody("change_levelset", &ChangeLevelset);
    SetGlobalBody("config_get", &ConfigGet);
    SetGlobalBody("config_set", &ConfigSet);
    SetGlobalBody("snd_set_volume", &SndSetVolume);
    SetGlobalBody("snd_get_volume", &SndGetVolume);
    SetGlobalBody("snd_mute", &SndMute);
    SetGlobalBody("snd_unmute", &SndUnmute);
    SetGlobalBody("sfx_set_volume", &SfxSetVolume);
    SetGlobalBody("sfx_get_volume", &SfxGetVolume);
    SetGlobalBody("music_set_volume", &MusicSetVolume);
    SetGlobalBody("music_get_volume", &MusicGetVolume);
    SetGlobalBody("music_play", &MusicPlay);
    SetGlobalBody("music_play_nl", &MusicPlayNl);
    SetGlobalBody("sound_play", &SoundPlay);
    SetGlobalBody("sound_play_v", &SoundPlayV);
    SetGlobalBody("video_set_fullscreen", &VideoSetFullscreen);
    SetGlobalBody("wallpaper_set", &WallpaperSet);
    SetGlobalBody("scores_get", &ScoresGet);
    SetGlobalBody("localize", &Localize);
    SetGlobalBody("stop_mouse_effect", &StopMouseEffect);
    gui::RegisterGlobalFunctions();
}

}  // namespace app
