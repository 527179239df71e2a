/*
 * Tests that a sound effect built from a "sound" element plays its sample through the recording
 * audio device, and that the effect's life follows its channel. The device logs each call as a
 * string in audio_calls_. The fixture writes a "CLICK" sample, and Sound builds an effect with any
 * extra attributes. Tests start the effect, then update it directly or through an EffectList, and
 * compare the logged plays, volume changes and stops. Before the update at which a sound is
 * expected to end, the tests clear playing_.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/device.h"
#include "core/context.h"
#include "effects/effect_list.h"
#include "effects/sound_effect.h"
#include "effects_fixture.h"

namespace {

using effects::Effect;
using effects::SoundEffect;
using effectstest::EffectsTest;

class SoundEffectTest : public EffectsTest {
protected:
    SoundEffectTest() {
        UseRecordingAudio();
        dir_.Write("sfx/click.wav", "CLICK");
    }
    core::ptr<Effect> Sound(const std::string& attributes) {
        return core::ptr<Effect>(
            SoundEffect::Create(Element("<sound sample='click.wav' " + attributes + "/>")));
    }
};

TEST_F(SoundEffectTest, StartPlaysAtTheGivenOrOwnVolume) {
    struct Case {
        const char* attributes;
        const char* played;
    };
    // The volume is logged with six decimals, and -1 when none is given. "loud" reads as 0.
    // Looping accepts "true", "yes" and "1" but not "True", so the check is case-sensitive.
    const Case cases[] = {
        {"", "play CLICK -1.000000"},
        {"volume='0.5'", "play CLICK 0.500000"},
        {"volume='loud'", "play CLICK 0.000000"},
        {"loop='true'", "play CLICK -1.000000 loop"},
        {"loop='yes' volume='1'", "play CLICK 1.000000 loop"},
        {"loop='True'", "play CLICK -1.000000"},
    };
    for (const Case& c : cases) {
        audio_calls_.clear();
        core::ptr<Effect> sound = Sound(c.attributes);
        EXPECT_FALSE(sound->IsActive());
        sound->Start(false);
        ASSERT_EQ(1u, audio_calls_.size()) << c.attributes;
        // A prefix match at position 0, because the logged line can go on past the expected text,
        // for example with " on 0".
        EXPECT_EQ(0u, audio_calls_[0].find(c.played)) << audio_calls_[0];
    }
}

TEST_F(SoundEffectTest, AOneShotLivesWhileItsChannelPlaysAndIsNotCutOffWhenDestroyed) {
    effects::EffectList list;
    core::ptr<Effect> sound = Sound("");
    list.Add(sound);
    // The expected log below holds a single play on this channel, so adding the sound to the list
    // is what started it.
    const int32_t channel = static_cast<SoundEffect&>(*sound).GetChannel();
    list.Update();
    EXPECT_EQ(1u, list.Count());
    // Stop does not end it early while the device still plays.
    sound->Stop();
    list.Update();
    EXPECT_TRUE(sound->IsActive());
    // Stop alone did not end the one-shot. Only once its channel is missing from playing_ does the
    // next update drop it from the list.
    playing_.clear();
    list.Update();
    EXPECT_EQ(0u, list.Count());
    // Releasing the last pointer to an ended one-shot logs no stop call, as the expected vector
    // shows.
    sound.reset();
    EXPECT_EQ((std::vector<std::string>{"play CLICK -1.000000 on " + std::to_string(channel)}),
              audio_calls_);
}

TEST_F(SoundEffectTest, ALoopLivesUntilStoppedAndItsDestructionStopsTheChannel) {
    effects::EffectList list;
    core::ptr<Effect> tree = LoadEffect("<effect><sound sample='click.wav' loop='1'/></effect>");
    list.Add(tree);
    // Even with nothing left in playing_, the loop stays in the list through this update. It ends
    // only after Stop.
    playing_.clear();
    list.Update();
    EXPECT_EQ(1u, list.Count());
    tree->Stop();
    list.Update();
    EXPECT_EQ(0u, list.Count());
    // Destroying the looping effect adds "stop 0" for its channel.
    tree.reset();
    EXPECT_EQ((std::vector<std::string>{"play CLICK -1.000000 loop on 0", "stop 0"}), audio_calls_);
}

TEST_F(SoundEffectTest, SoundsWithoutASampleOrDeviceEndAtTheirFirstUpdate) {
    core::ptr<Effect> silent(SoundEffect::Create(Element("<sound/>")));
    silent->Start(false);
    silent->UpdateAt(0);
    EXPECT_FALSE(silent->IsAlive());
    EXPECT_TRUE(audio_calls_.empty());

    core::ptr<Effect> undeviced = Sound("");
    // The device goes away after the sound is built but before Start. Start then gets no channel,
    // which reads as 0, and the first update ends the effect.
    audio::Device::Destroy();
    undeviced->Start(false);
    EXPECT_EQ(0, static_cast<SoundEffect&>(*undeviced).GetChannel());
    undeviced->UpdateAt(0);
    EXPECT_FALSE(undeviced->IsAlive());
}

TEST_F(SoundEffectTest, AVolumeKeyReplacesTheVolumeAndIsReadAgainEveryQuarterSecond) {
    // At Start the key's value, 0.25, replaces the element's volume of 0.9.
    core::Context::Instance()->Set("sfx_volume", core::Value(0.25f));
    core::ptr<Effect> sound = Sound("volume='0.9' volume_key='sfx_volume'");
    sound->Start(false);
    EXPECT_EQ("play CLICK 0.250000 on 0", audio_calls_.back());

    core::Context::Instance()->Set("sfx_volume", core::Value(0.75f));
    // Every update passes time 0; the re-reading follows ticks_. At 249 ms nothing is logged, and
    // at 250 ms "volume 0 0.75" goes to channel 0.
    ticks_.Advance(249);
    sound->UpdateAt(0);
    EXPECT_EQ(1u, audio_calls_.size());
    ticks_.Advance(1);
    sound->UpdateAt(0);
    EXPECT_EQ("volume 0 0.750000", audio_calls_.back());
    EXPECT_EQ(0.75f, static_cast<SoundEffect&>(*sound).GetVolume());

    // An unset key reads as silence.
    core::ptr<Effect> unset = Sound("volume_key='nothing_here'");
    // This play gets channel 1, because channel 0 still belongs to the first sound.
    unset->Start(false);
    EXPECT_EQ("play CLICK 0.000000 on 1", audio_calls_.back());
}

TEST_F(SoundEffectTest, ACloneSharesTheSampleAndCarriesTheChannelUntilStarted) {
    core::ptr<Effect> sound = Sound("loop='true'");
    sound->Start(false);
    core::ptr<Effect> copy(sound->Clone());
    // The clone carries the original's channel 0 and its active state. Starting the clone gives it
    // a fresh play on channel 1.
    EXPECT_EQ(0, static_cast<SoundEffect&>(*copy).GetChannel());
    EXPECT_TRUE(copy->IsActive());
    copy->Start(false);
    EXPECT_EQ(1, static_cast<SoundEffect&>(*copy).GetChannel());
    EXPECT_EQ("play CLICK -1.000000 loop on 1", audio_calls_.back());
}

}  // namespace
