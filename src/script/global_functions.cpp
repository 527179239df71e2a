#include "script/global_functions.h"

#include "script/global_bodies.h"
#include "script/global_boundary.h"

namespace script {

namespace {

template <int Arity, GlobalBody Body>
GlobalFunction Global(const char* name) {
    return {name, Arity, &DefineGlobal<Arity, Body>};
}

}  // namespace

const std::vector<GlobalFunction>& GlobalFunctions() {
    using namespace globals;
    static const std::vector<GlobalFunction> functions = {
        Global<1, Log>("log"),
        Global<1, Require>("require"),
        Global<1, GuiLoad>("gui_load"),
        Global<1, GuiLoadNc>("gui_load_nc"),
        Global<0, GuiClear>("gui_clear"),
        Global<0, GuiPush>("gui_push"),
        Global<0, GuiPop>("gui_pop"),
        Global<0, GuiPush2>("gui_push2"),
        Global<0, GuiPop2>("gui_pop2"),
        Global<1, WindowEnable>("window_enable"),
        Global<1, WindowDisable>("window_disable"),
        Global<1, WindowShow>("window_show"),
        Global<1, WindowHide>("window_hide"),
        Global<3, WindowSetHandlerCode>("window_set_handler_code"),
        Global<1, CallFunctor>("call_functor"),
        Global<1, ChangeLevelset>("change_levelset"),
        Global<1, UserAdd>("user_add"),
        Global<1, UserExists>("user_exists?"),
        Global<1, UserDelete>("user_delete"),
        Global<1, UserSelect>("user_select"),
        Global<0, UserlistEmpty>("userlist_empty"),
        Global<0, UserlistSize>("userlist_size"),
        Global<0, UserlistSelected>("userlist_selected"),
        Global<2, SeluserSetOption>("seluser_set_option"),
        Global<1, SeluserGetOption>("seluser_get_option"),
        Global<1, SndSetVolume>("snd_set_volume"),
        Global<0, SndGetVolume>("snd_get_volume"),
        Global<0, SndMute>("snd_mute"),
        Global<0, SndUnmute>("snd_unmute"),
        Global<1, SfxSetVolume>("sfx_set_volume"),
        Global<0, SfxGetVolume>("sfx_get_volume"),
        Global<1, MusicSetVolume>("music_set_volume"),
        Global<0, MusicGetVolume>("music_get_volume"),
        Global<1, MusicPlay>("music_play"),
        Global<1, MusicPlayNl>("music_play_nl"),
        Global<1, SoundPlay>("sound_play"),
        Global<2, SoundPlayV>("sound_play_v"),
        Global<1, VideoSetFullscreen>("video_set_fullscreen"),
        Global<1, ContextGet>("context_get"),
        Global<2, ContextSet>("context_set"),
        Global<1, ConfigGet>("config_get"),
        Global<2, ConfigSet>("config_set"),
        Global<2, ScoresGet>("scores_get"),
        Global<1, Localize>("localize"),
        Global<2, WallpaperSet>("wallpaper_set"),
        Global<0, StopMouseEffect>("stop_mouse_effect"),
    };
    return functions;
}

void DefineGlobalFunctions() {
    for (const GlobalFunction& function : GlobalFunctions()) {
        function.define(function.name);
    }
}

}  // namespace script
