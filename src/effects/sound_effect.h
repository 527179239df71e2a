#pragma once

#include <cstdint>
#include <string>

#include "audio/idevice.h"
#include "core/interval_timer.h"
#include "core/ptr.h"
#include "effects/effect_kind.h"

namespace effects {

// Plays one sample when started. A sound that does not loop lives while the
// device plays its channel; a looping one until it is stopped, and its
// destruction stops the channel. It reads neither a position nor children.
class SoundEffect : public EffectKind<SoundEffect> {
public:
    // "sample", "loop", "volume_key" (a shared value re-read every 250 ms
    // while playing, in place of "volume") and "volume".
    explicit SoundEffect(const TiXmlElement* element);
    ~SoundEffect() override;

    void Update() override;
    void UpdateAt(uint32_t now) override;
    bool IsSound() const override { return true; }
    bool IsAlive() const override { return active_; }
    void OnStart() override;

    int32_t GetChannel() const { return channel_; }
    float GetVolume() const { return volume_; }

private:
    friend class EffectKind<SoundEffect>;
    static constexpr const char* kTags[] = {"sound"};
    // The channel and the running state are copied too.
    SoundEffect(const SoundEffect& source);

    core::ptr<audio::ISample> sample_;
    bool loop_ = false;
    int32_t channel_ = -1;
    bool uses_volume_key_ = false;
    std::string volume_key_;
    float volume_ = -1.0f;
    core::IntervalTimer volume_timer_;
};

}  // namespace effects
