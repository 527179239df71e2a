#include "effects/sound_effect.h"

#include <tinyxml.h>

#include "audio/device.h"
#include "audio/sample_cache.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/text_convert.h"
#include "effects/effect_factory.h"

namespace effects {

namespace {

// How often a running sound re-reads its shared volume.
constexpr uint32_t kVolumeReadPeriodMs = 250;

float ReadSharedVolume(const std::string& key) {
    return core::Context::Instance()->Get(key).AsFloat();
}

}  // namespace

SoundEffect::SoundEffect() : volume_timer_(0) {}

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

SoundEffect::~SoundEffect() {
    if (channel_ >= 0 && loop_) {
        audio::Device::Instance()->StopChannel(channel_);
    }
}

Effect* SoundEffect::Create(const TiXmlElement* element) {
    return new SoundEffect(element);
}

void SoundEffect::Register() {
    EffectFactory::Instance()->Register("sound", &SoundEffect::Create);
}

Effect* SoundEffect::Clone() const {
    SoundEffect* copy = new SoundEffect();
    copy->CopyPosition(*this);
    copy->active_ = active_;
    copy->sample_ = sample_;
    copy->loop_ = loop_;
    copy->channel_ = channel_;
    copy->uses_volume_key_ = uses_volume_key_;
    copy->volume_key_ = volume_key_;
    copy->volume_ = volume_;
    copy->volume_timer_ = volume_timer_;
    return copy;
}

Effect* SoundEffect::CloneWithText(const std::string& /*text*/) const {
    return Clone();
}

void SoundEffect::Update() {
    UpdateAt(core::Clock::Instance()->Now());
}

void SoundEffect::UpdateAt(uint32_t /*now*/) {
    audio::Device* device = audio::Device::Instance();
    if (uses_volume_key_ && channel_ >= 0 && volume_timer_.Tick()) {
        volume_ = ReadSharedVolume(volume_key_);
        device->SetChannelVolume(channel_, volume_);
    }
    if (loop_) {
        return;
    }
    active_ = channel_ >= 0 && device->IsChannelPlaying(channel_);
}

void SoundEffect::OnStart() {
    if (uses_volume_key_) {
        volume_timer_.Restart();
        volume_ = ReadSharedVolume(volume_key_);
    }
    if (sample_) {
        channel_ = audio::Device::Instance()->PlaySample(sample_, volume_, loop_);
    }
}

}  // namespace effects
