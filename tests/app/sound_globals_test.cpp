/*
 * Exercises the sound functions that scripts call: playing samples and music tracks, muting, and
 * the three volumes. Most tests replace the device's output with a recording implementation, so
 * each request reaching the device appears as one text line in calls_. The volume tests instead
 * install the real SDL device on SDL's dummy driver. SetUp and TearDown rebuild the loader, sample
 * cache, device and functor singletons around each test, so no state or cached sample carries
 * over.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app_script_test.h"
#include "audio/device.h"
#include "audio/device_sdl.h"
#include "audio/sample_cache.h"
#include "core/functor_factory.h"
#include "io/loader.h"
#include "recording_sound.h"
#include "support/loader_folder.h"
#include "support/temp_dir.h"

namespace {

// Sound files in a temporary folder, read through the loader as the game
// reads them, and a fresh front end and sample cache for each test.
class SoundGlobalsTest : public apptest::AppScriptTest {
protected:
    // The base fixture runs first. The loader then reads only the temporary folder, and the cache
    // looks up sample names under "sfx/", so 'click.wav' is read as sfx/click.wav.
    void SetUp() override {
        AppScriptTest::SetUp();
        testsupport::LoadOnlyFrom(dir_.Path());
        audio::SampleCache::Instance()->SetFolder("sfx/");
    }
    // Each singleton is destroyed so the next test gets a fresh one, starting with an empty sample
    // cache and no installed implementation. The base fixture is torn down last, after everything
    // built on top of it.
    void TearDown() override {
        audio::SampleCache::Destroy();
        audio::Device::Destroy();
        core::FunctorFactory::Destroy();
        io::Loader::Destroy();
        AppScriptTest::TearDown();
    }

    testsupport::TempDir dir_;
    // The recording implementation is constructed over this list. Tests read it after evaluating
    // scripts, and clear it to check one call at a time.
    std::vector<std::string> calls_;
};

// sound_play passes -1 as its volume, and the device test shows a negative volume keeps the
// sample's own. sound_play_v passes its number through as a float, so the Integer 1 is recorded as
// 1.000000.
TEST_F(SoundGlobalsTest, SamplesPlayOnceEachAtTheirOwnOrTheGivenVolume) {
    audio::Device::Instance()->SetImplementation(new apptest::RecordingSound(calls_));
    dir_.Write("sfx/click.wav", "CLICK");
    struct Case {
        const char* code;
        const char* played;
    };
    const Case cases[] = {
        {"sound_play('click.wav')", "sample CLICK -1.000000"},
        {"sound_play_v('click.wav', 0.0)", "sample CLICK 0.000000"},
        {"sound_play_v('click.wav', 1)", "sample CLICK 1.000000"},
        {"sound_play_v('click.wav', 0.25)", "sample CLICK 0.250000"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.code);
        calls_.clear();
        EXPECT_EQ(Inspect(test.code), "nil") << "the channel is not handed to the script";
        EXPECT_EQ(calls_, (std::vector<std::string>{test.played}));
    }
    // All four plays leave just one cache line and one loader line, so after the first play the
    // sample is taken from the cache.
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{"Loading sample click.wav", "LOAD: sfx/click.wav"}))
        << "the sample is read once";
}

// The missing file is still asked for through the cache and loader. The device then gets an empty
// sample, and no error line is logged.
TEST_F(SoundGlobalsTest, AMissingSampleIsUnreportedAndPlaysNothingAudible) {
    audio::Device::Instance()->SetImplementation(new apptest::RecordingSound(calls_));
    EXPECT_EQ(Inspect("sound_play('gone.wav')"), "nil");
    EXPECT_EQ(calls_, (std::vector<std::string>{"sample <none> -1.000000"}));
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{"Loading sample gone.wav", "LOAD: sfx/gone.wav"}));
}

// Trace: the first a.ogg starts looping. The second music_play of a.ogg and the music_play_nl of
// a.ogg reach the device not at all, because a.ogg is already playing. b.ogg starts without
// looping, and a.ogg then starts again. "loop" marks music_play, and its absence marks
// music_play_nl.
TEST_F(SoundGlobalsTest, TheCurrentTrackIsNotRestarted) {
    audio::Device::Instance()->SetImplementation(new apptest::RecordingSound(calls_));
    dir_.Write("music/a.ogg", "A");
    dir_.Write("music/b.ogg", "B");
    Eval("music_play('music/a.ogg')");
    Eval("music_play('music/a.ogg')");
    Eval("music_play_nl('music/a.ogg')");
    Eval("music_play_nl('music/b.ogg')");
    Eval("music_play('music/a.ogg')");
    EXPECT_EQ(calls_, (std::vector<std::string>{"stream A loop", "stream B", "stream A loop"}));
}

// snd_mute becomes one pause of the whole device and snd_unmute one resume. Both return nil to the
// script.
TEST_F(SoundGlobalsTest, MutePausesAllOutputAndUnmuteResumesIt) {
    audio::Device::Instance()->SetImplementation(new apptest::RecordingSound(calls_));
    EXPECT_EQ(Inspect("snd_mute"), "nil");
    EXPECT_EQ(Inspect("snd_unmute"), "nil");
    EXPECT_EQ(calls_, (std::vector<std::string>{"pause", "resume"}));
}

// Symbols, numbers and nil are all refused as names before anything reaches the device, so the
// recording stays empty.
TEST_F(SoundGlobalsTest, NonTextNamesAreTheScriptsTypeError) {
    audio::Device::Instance()->SetImplementation(new apptest::RecordingSound(calls_));
    const char* const calls[] = {"sound_play(nil)", "sound_play_v(:click, 1.0)", "music_play(1)",
                                 "music_play_nl(nil)"};
    for (const char* code : calls) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Raised(code), "TypeError");
    }
    EXPECT_TRUE(calls_.empty());
}

// The real device over SDL's dummy driver, which mixes without a sound card.
class VolumeGlobalsTest : public SoundGlobalsTest {
protected:
    // The variable is set before the SDL device is constructed, so SDL picks the dummy driver when
    // the device opens.
    void SetUp() override {
        SoundGlobalsTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio::Device::Instance()->SetImplementation(new audio::DeviceSDL());
    }
    // The variable is removed only after the base teardown has destroyed the device that was
    // opened under it.
    void TearDown() override {
        SoundGlobalsTest::TearDown();
        unsetenv("SDL_AUDIODRIVER");
    }
};

// For each volume: 0.5 round-trips, the Integer 1 reads back as 1.0, and 0.25 round-trips. A
// String or nil then raises TypeError and leaves 0.25 in place.
TEST_F(VolumeGlobalsTest, VolumesRoundTripAsFloats) {
    struct Case {
        const char* setter;
        const char* getter;
    };
    const Case cases[] = {
        {"snd_set_volume", "snd_get_volume"},
        {"sfx_set_volume", "sfx_get_volume"},
        {"music_set_volume", "music_get_volume"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.setter);
        const std::string set = std::string(test.setter) + "(";
        const std::string get = test.getter;
        EXPECT_EQ(Inspect(set + "0.5)"), "nil");
        EXPECT_EQ(Inspect(get), "0.5");
        Eval(set + "1)");
        EXPECT_EQ(Inspect(get), "1.0") << "an Integer is a number too";
        Eval(set + "0.25)");
        EXPECT_EQ(Inspect(get), "0.25");
        EXPECT_EQ(Raised(set + "'loud')"), "TypeError");
        EXPECT_EQ(Raised(set + "nil)"), "TypeError");
        EXPECT_EQ(Inspect(get), "0.25") << "a refused volume changes nothing";
    }
    EXPECT_EQ(Inspect("snd_get_volume.class"), "Float");
}

// Setting all three in one script and reading them back shows that each setter changes only its
// own value.
TEST_F(VolumeGlobalsTest, VolumesStayApartFromEachOther) {
    Eval("snd_set_volume(1.0); sfx_set_volume(0.5); music_set_volume(0.25)");
    EXPECT_EQ(Inspect("[snd_get_volume, sfx_get_volume, music_get_volume]"), "[1.0, 0.5, 0.25]");
}

}  // namespace
