/*
 * Script-callable bodies for volumes, music and samples. Each reads no argument and returns the
 * result of NotAvailableYet with the lower-case name scripts use for it, so a get and set pair
 * such as snd_get_volume and snd_set_volume behaves alike.
 */
#include "script/global_bodies.h"

#include "script/global_boundary.h"

// Volumes, music and samples through the audio front end.
namespace script::globals {

VALUE SndSetVolume(const VALUE*) {
    return NotAvailableYet("snd_set_volume");
}

VALUE SndGetVolume(const VALUE*) {
    return NotAvailableYet("snd_get_volume");
}

VALUE SndMute(const VALUE*) {
    return NotAvailableYet("snd_mute");
}

VALUE SndUnmute(const VALUE*) {
    return NotAvailableYet("snd_unmute");
}

VALUE SfxSetVolume(const VALUE*) {
    return NotAvailableYet("sfx_set_volume");
}

VALUE SfxGetVolume(const VALUE*) {
    return NotAvailableYet("sfx_get_volume");
}

VALUE MusicSetVolume(const VALUE*) {
    return NotAvailableYet("music_set_volume");
}

VALUE MusicGetVolume(const VALUE*) {
    return NotAvailableYet("music_get_volume");
}

VALUE MusicPlay(const VALUE*) {
    return NotAvailableYet("music_play");
}

// The name handed on keeps its script-side suffix, music_play_nl, which tells it apart from
// music_play.
VALUE MusicPlayNl(const VALUE*) {
    return NotAvailableYet("music_play_nl");
}

VALUE SoundPlay(const VALUE*) {
    return NotAvailableYet("sound_play");
}

VALUE SoundPlayV(const VALUE*) {
    return NotAvailableYet("sound_play_v");
}

}  // namespace script::globals
