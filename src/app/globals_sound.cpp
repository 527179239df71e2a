/*
 * Script bodies for volumes, muting, music and samples, each reading its arguments and calling the
 * shared audio device. The getters return the device's volume as a Ruby float, and the setters and
 * players return nil. Muting and unmuting pause and resume the whole device. Samples are fetched
 * by name from the sample cache before they are played.
 */
#include "app/global_bodies.h"

#include "audio/device.h"
#include "audio/sample_cache.h"
#include "script/global_arguments.h"

// Volumes, music and samples through the audio front end. Volumes are passed
// on as given; the device keeps them in its own range.
namespace app::globals {

using script::NumberArgument;
using script::TextArgument;

namespace {

audio::Device& Device() {
    return *audio::Device::Instance();
}

VALUE Volume(float volume) {
    return rb_float_new(volume);
}

// A negative volume keeps the sample's own.
void PlaySample(VALUE name, float volume) {
    Device().PlaySample(audio::SampleCache::Instance()->Get(TextArgument(name)), volume, false);
}

}  // namespace

VALUE SndSetVolume(const VALUE* arguments) {
    // The number goes to the device as it is; nothing here clamps it.
    Device().SetVolume(NumberArgument(arguments[0]));
    return Qnil;
}

VALUE SndGetVolume(const VALUE*) {
    return Volume(Device().GetVolume());
}

VALUE SndMute(const VALUE*) {
    Device().Pause(true);
    return Qnil;
}

VALUE SndUnmute(const VALUE*) {
    Device().Pause(false);
    return Qnil;
}

VALUE SfxSetVolume(const VALUE* arguments) {
    Device().SetSampleVolume(NumberArgument(arguments[0]));
    return Qnil;
}

VALUE SfxGetVolume(const VALUE*) {
    return Volume(Device().GetSampleVolume());
}

VALUE MusicSetVolume(const VALUE* arguments) {
    Device().SetMusicVolume(NumberArgument(arguments[0]));
    return Qnil;
}

VALUE MusicGetVolume(const VALUE*) {
    return Volume(Device().GetMusicVolume());
}

VALUE MusicPlay(const VALUE* arguments) {
    Device().PlayTrack(TextArgument(arguments[0]), true);
    return Qnil;
}

VALUE MusicPlayNl(const VALUE* arguments) {
    Device().PlayTrack(TextArgument(arguments[0]), false);
    return Qnil;
}

VALUE SoundPlay(const VALUE* arguments) {
    // A volume of -1 selects the sample's own volume.
    PlaySample(arguments[0], -1.0f);
    return Qnil;
}

VALUE SoundPlayV(const VALUE* arguments) {
    // The second argument is used directly as the volume, so a negative value also keeps the
    // sample's own.
    PlaySample(arguments[0], NumberArgument(arguments[1]));
    return Qnil;
}

}  // namespace app::globals
