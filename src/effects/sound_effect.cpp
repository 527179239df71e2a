/*
 * Plays a cached sample on an audio device channel and tracks whether it still plays. The
 * constructor resolves the sample through the sample cache. OnStart reads the shared volume when a
 * key is set and plays the sample, keeping the channel number. UpdateAt pushes the shared volume
 * to that channel periodically and, for a sound that does not loop, takes its liveness from the
 * device. The destructor stops only looping channels.
 */
#include "effects/sound_effect.h"

#include <tinyxml.h>

#include "audio/device.h"
#include "audio/sample_cache.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/text_convert.h"

namespace effects {

namespace {

// How often a running sound re-reads its shared volume.
constexpr uint32_t kVolumeReadPeriodMs = 250;

float ReadSharedVolume(const std::string& key) {
    return core::Context::Instance()->Get(key).AsFloat();
}

}  // namespace

SoundEffect::SoundEffect(const TiXmlElement* element) : volume_timer_(kVolumeReadPeriodMs) {
    if (const char* sample = element->Attribute("sample")) {
        sample_ = audio::SampleCache::Instance()->Get(sample);
    }
    if (const char* loop = element->Attribute("loop")) {
        loop_ = core::ParseBool(loop);
    }
    if (const char* key = element->Attribute("volume_key")) {
        volume_key_ = key;
        uses_volume_key_ = true;
    }
    if (const char* volume = element->Attribute("volume")) {
        volume_ = core::ParseFloat(volume);
    }
}

SoundEffect::SoundEffect(const SoundEffect& source)
    : EffectKind(),
      sample_(source.sample_),
      loop_(source.loop_),
      channel_(source.channel_),
      uses_volume_key_(source.uses_volume_key_),
      volume_key_(source.volume_key_),
      volume_(source.volume_),
      volume_timer_(source.volume_timer_) {
    CopyPosition(source);
    active_ = source.active_;
}

SoundEffect::~SoundEffect() {
    // A sound that does not loop is left to finish on its own.
    if (channel_ >= 0 && loop_) {
        audio::Device::Instance()->StopChannel(channel_);
    }
}

void SoundEffect::Update() {
    UpdateAt(core::Clock::Instance()->Now());
}

void SoundEffect::UpdateAt(uint32_t /*now*/) {
    audio::Device* device = audio::Device::Instance();
    // channel_ stays -1 until OnStart plays a sample, so the timer is polled, and the shared value
    // read, only once a channel exists.
    if (uses_volume_key_ && channel_ >= 0 && volume_timer_.Tick()) {
        volume_ = ReadSharedVolume(volume_key_);
        device->SetChannelVolume(channel_, volume_);
    }
    // A looping sound keeps active_ as it is, so it lives until stopped.
    if (loop_) {
        return;
    }
    // A channel below 0, as when no sample was set, ends the sound at the next update.
    active_ = channel_ >= 0 && device->IsChannelPlaying(channel_);
}

void SoundEffect::OnStart() {
    if (uses_volume_key_) {
        volume_timer_.Restart();
        // Read once at the start, so the first play already uses the shared value in place of the
        // "volume" attribute.
        volume_ = ReadSharedVolume(volume_key_);
    }
    if (sample_) {
        channel_ = audio::Device::Instance()->PlaySample(sample_, volume_, loop_);
    }
}

}  // namespace effects
