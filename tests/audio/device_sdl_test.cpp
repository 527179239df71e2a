#include "audio/device_sdl.h"
#include "audio/device.h"
#include "audio/sample_sdl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "audio/mixer_output.h"
#include "audio/sample_cache.h"
#include "disk_output.h"
#include "io/loader.h"
#include "io/memory_stream.h"
#include "support/loader_folder.h"
#include "support/log_capture.h"
#include "support/scoped_env.h"
#include "support/sound_fixtures.h"
#include "support/temp_dir.h"

namespace {

constexpr int kRate = 44100;
constexpr int16_t kAmplitude = 16000;
// Silence allows for nothing; a level allows for the mixer's rounding.
constexpr int kTolerance = 200;

struct ByteStorage {
    std::string bytes;
};

// A byte stream over its own copy of the bytes (stored before the stream is made).
class OwnedBytes : private ByteStorage, public io::MemoryStream {
public:
    explicit OwnedBytes(std::string content)
        : ByteStorage{std::move(content)},
          io::MemoryStream(bytes.data(), static_cast<uint32_t>(bytes.size())) {
        SetName("fixture");
    }
};

core::ptr<io::IStream> Bytes(std::string bytes) {
    return core::ptr<io::IStream>(new OwnedBytes(std::move(bytes)));
}

core::ptr<io::IStream> SquareWav(int milliseconds) {
    return Bytes(testsupport::MakeWav(
        testsupport::SquareWave(kRate * milliseconds / 1000, kAmplitude), kRate));
}

class DeviceSDLOutput : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = std::make_unique<audio::DeviceSDL>();
        ASSERT_TRUE(device_->HasOutput()) << "the disk audio driver did not open";
    }

    DiskOutput output_;
    std::unique_ptr<audio::DeviceSDL> device_;
};

TEST_F(DeviceSDLOutput, SampleIsHeardAtTheProductOfItsVolumes) {
    const core::ptr<audio::ISample> sample = device_->LoadSample(SquareWav(100));
    EXPECT_LT(output_.PeakDuring(100), 1);

    const int32_t id = device_->PlaySample(sample, 0.5f, true);
    EXPECT_TRUE(device_->IsChannelPlaying(id));
    EXPECT_NEAR(output_.PeakDuring(200), kAmplitude / 2, kTolerance);

    device_->SetSampleVolume(0.5f);
    EXPECT_NEAR(output_.PeakDuring(200), kAmplitude / 4, kTolerance);
    device_->SetVolume(0.5f);
    EXPECT_NEAR(output_.PeakDuring(200), kAmplitude / 8, kTolerance);
    device_->SetChannelVolume(id, 1.0f);
    EXPECT_NEAR(output_.PeakDuring(200), kAmplitude / 4, kTolerance);

    device_->StopChannel(id);
    EXPECT_FALSE(device_->IsChannelPlaying(id));
    EXPECT_EQ(output_.PeakDuring(200), 0);
}

TEST_F(DeviceSDLOutput, NegativeVolumeKeepsTheSamplesOwn) {
    const core::ptr<audio::ISample> sample = device_->LoadSample(SquareWav(100));
    device_->PlaySample(sample, -1.0f, true);
    EXPECT_NEAR(output_.PeakDuring(200), kAmplitude, kTolerance);
}

TEST_F(DeviceSDLOutput, PauseSilencesEverythingUntilResumed) {
    const core::ptr<audio::ISample> sample = device_->LoadSample(SquareWav(100));
    const int32_t id = device_->PlaySample(sample, 1.0f, true);
    const core::ptr<audio::IStream> stream = device_->LoadStream(SquareWav(100));
    ASSERT_TRUE(device_->PlayStream(stream, true));

    device_->Pause(true);
    EXPECT_FALSE(device_->IsChannelPlaying(id));
    // Started during the pause, it waits too.
    const int32_t late = device_->PlaySample(sample, 1.0f, true);
    EXPECT_EQ(output_.PeakDuring(200), 0);

    device_->Pause(false);
    EXPECT_TRUE(device_->IsChannelPlaying(id));
    EXPECT_TRUE(device_->IsChannelPlaying(late));
    EXPECT_GT(output_.PeakDuring(200), kAmplitude / 2);
}

// The mixer can't mark a pause made in SDL's first millisecond, which is
// where a device that has just started SDL pauses when it pauses at once.
TEST(DeviceSDLPause, APauseInSdlsFirstMillisecondHolds) {
    const testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    for (int attempt = 0; attempt < 20; ++attempt) {
        SDL_Quit();  // the tick count starts again with the next device
        audio::DeviceSDL device;
        ASSERT_TRUE(device.HasOutput());
        const core::ptr<audio::ISample> sample = device.LoadSample(SquareWav(5));
        const int32_t id = device.PlaySample(sample, 1.0f, true);
        device.Pause(true);
        EXPECT_FALSE(device.IsChannelPlaying(id)) << "attempt " << attempt;
    }
}

TEST_F(DeviceSDLOutput, IdsCountUpAndNeverReachALaterPlayback) {
    const core::ptr<audio::ISample> short_sound = device_->LoadSample(SquareWav(20));
    const core::ptr<audio::ISample> long_sound = device_->LoadSample(SquareWav(100));

    EXPECT_EQ(device_->PlaySample(short_sound, 1.0f, false), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The finished playback is gone and its channel free for the next one.
    EXPECT_FALSE(device_->IsChannelPlaying(0));

    const int32_t looping = device_->PlaySample(long_sound, 0.5f, true);
    EXPECT_EQ(looping, 1);
    device_->StopChannel(0);
    device_->SetChannelVolume(0, 0.0f);
    EXPECT_TRUE(device_->IsChannelPlaying(looping));
    EXPECT_NEAR(output_.PeakDuring(200), kAmplitude / 2, kTolerance);

    device_->StopChannel(looping);
    EXPECT_EQ(device_->PlaySample(short_sound, 1.0f, false), 2);
}

TEST_F(DeviceSDLOutput, EleventhPlaybackOfASampleTakesOverTheOldest) {
    const core::ptr<audio::ISample> sample = device_->LoadSample(SquareWav(100));
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(device_->PlaySample(sample, 0.05f, true), i);
    }
    EXPECT_FALSE(device_->IsChannelPlaying(0));
    for (int i = 1; i < 11; ++i) {
        EXPECT_TRUE(device_->IsChannelPlaying(i)) << i;
    }
    // Other samples still find channels of their own.
    const core::ptr<audio::ISample> other_sample = device_->LoadSample(SquareWav(100));
    const int32_t other = device_->PlaySample(other_sample, 1.0f, true);
    EXPECT_TRUE(device_->IsChannelPlaying(other));
    EXPECT_TRUE(device_->IsChannelPlaying(1));
}

TEST_F(DeviceSDLOutput, OggStreamLoopsWhenAskedEveryTime) {
    const core::ptr<audio::IStream> stream =
        device_->LoadStream(Bytes(testsupport::MakeOggTone(kRate / 10, kRate, 0.5f, 440.0f)));
    // Asking twice to loop must not switch looping off.
    ASSERT_TRUE(device_->PlayStream(stream, true));
    ASSERT_TRUE(device_->PlayStream(stream, true));
    EXPECT_GT(output_.PeakDuring(300), 8000);

    ASSERT_TRUE(device_->PlayStream(stream, false));
    EXPECT_EQ(output_.PeakDuring(300), 0);
}

TEST_F(DeviceSDLOutput, StreamVolumeAndStop) {
    const core::ptr<audio::IStream> stream = device_->LoadStream(SquareWav(100));
    device_->SetMusicVolume(0.5f);
    ASSERT_TRUE(device_->PlayStream(stream, true));
    EXPECT_NEAR(output_.PeakDuring(200), kAmplitude / 2, kTolerance);

    // Stopping another stream leaves this one playing.
    device_->StopStream(device_->LoadStream(SquareWav(100)));
    EXPECT_GT(output_.PeakDuring(100), 0);
    device_->StopStream(stream);
    EXPECT_EQ(output_.PeakDuring(200), 0);
}

TEST_F(DeviceSDLOutput, DroppingAPlayingStreamStopsItSafely) {
    core::ptr<audio::IStream> stream =
        device_->LoadStream(Bytes(testsupport::MakeOggTone(kRate, kRate, 0.5f, 440.0f)));
    ASSERT_TRUE(device_->PlayStream(stream, true));
    EXPECT_GT(output_.PeakDuring(100), 0);
    stream.reset();
    EXPECT_EQ(output_.PeakDuring(200), 0);
}

TEST_F(DeviceSDLOutput, ModuleRepeatsUntilStopped) {
    if (!Mix_HasMusicDecoder("MOD")) {
        GTEST_SKIP() << "the mixer has no module player";
    }
    const core::ptr<audio::IMusic> music = device_->LoadMusic(Bytes(testsupport::MakeModule()));
    ASSERT_TRUE(device_->PlayMusic(music, true));
    // Already playing: not restarted, still heard.
    ASSERT_TRUE(device_->PlayMusic(music, false));
    EXPECT_GT(output_.PeakDuring(300), 1000);
    device_->StopMusic(music);
    EXPECT_EQ(output_.PeakDuring(200), 0);
}

TEST_F(DeviceSDLOutput, DroppingASampleStopsItsPlaybacks) {
    core::ptr<audio::ISample> sample = device_->LoadSample(SquareWav(100));
    const int32_t id = device_->PlaySample(sample, 1.0f, true);
    EXPECT_GT(output_.PeakDuring(100), 0);
    sample.reset();
    EXPECT_FALSE(device_->IsChannelPlaying(id));
    EXPECT_EQ(output_.PeakDuring(200), 0);
}

// An effect template keeps its sound for the whole process while the sample
// cache is emptied and loads the same file again: both play the one decoded
// copy, yet each sample still owns its playbacks.
TEST_F(DeviceSDLOutput, ASoundLoadedAgainSharesItsDecodedDataButNotItsPlaybacks) {
    const std::string wav =
        testsupport::MakeWav(testsupport::SquareWave(kRate / 10, kAmplitude), kRate);
    core::ptr<audio::ISample> first = device_->LoadSample(Bytes(wav));
    const core::ptr<audio::ISample> again = device_->LoadSample(Bytes(wav));
    const core::ptr<audio::ISample> other = device_->LoadSample(SquareWav(50));
    const auto chunk = [](const core::ptr<audio::ISample>& sample) {
        return static_cast<audio::SampleSDL&>(*sample).Chunk();
    };
    ASSERT_TRUE(chunk(first) && chunk(again) && chunk(other));
    EXPECT_NE(chunk(again), chunk(first));
    EXPECT_EQ(chunk(again)->abuf, chunk(first)->abuf);
    EXPECT_EQ(chunk(again)->alen, chunk(first)->alen);
    EXPECT_NE(chunk(other)->abuf, chunk(first)->abuf);

    const int32_t first_id = device_->PlaySample(first, 1.0f, true);
    const int32_t again_id = device_->PlaySample(again, 1.0f, true);
    first.reset();
    EXPECT_FALSE(device_->IsChannelPlaying(first_id));
    EXPECT_TRUE(device_->IsChannelPlaying(again_id));
    EXPECT_GT(output_.PeakDuring(100), kAmplitude / 2);
}

TEST_F(DeviceSDLOutput, BadSoundsPlayNothingUnreported) {
    testsupport::LogCapture log;
    const core::ptr<audio::ISample> corrupt = device_->LoadSample(Bytes("RIFF not really a wave"));
    const core::ptr<audio::IStream> corrupt_stream = device_->LoadStream(Bytes("OggS broken"));
    const core::ptr<audio::ISample> missing = device_->LoadSample(nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});

    EXPECT_FALSE(device_->IsChannelPlaying(device_->PlaySample(corrupt, 1.0f, true)));
    EXPECT_FALSE(device_->IsChannelPlaying(device_->PlaySample(missing, 1.0f, true)));
    EXPECT_FALSE(device_->PlayStream(corrupt_stream, true));
    EXPECT_FALSE(device_->PlayStream(nullptr, true));
    EXPECT_EQ(output_.PeakDuring(200), 0);
}

// The game's sounds through the front end, the sample cache and the loader,
// over a folder of sound files, played on the disk output.
class SoundFilesTest : public DeviceSDLOutput {
protected:
    void SetUp() override {
        DeviceSDLOutput::SetUp();
        data_.Write("music/broken.ogg", "OggS broken");
        data_.Write("sfx/broken.wav", "RIFF not really a wave");
        testsupport::LoadOnlyFrom(data_.Path());
        audio::Device::Instance()->SetImplementation(new audio::DeviceSDL);
        audio::SampleCache::Instance()->SetFolder("sfx/");
    }
    void TearDown() override {
        audio::SampleCache::Destroy();
        audio::Device::Destroy();
        io::Loader::Destroy();
    }

    testsupport::TempDir data_;
};

// A sound, sample or music file that is missing or no sound plays nothing
// and says nothing of its own: the log holds the loader's line and, for a
// sample, the cache's "Loading sample" line, as for any sound.
TEST_F(SoundFilesTest, MissingOrDamagedFilesAreSilentAndUnreported) {
    audio::Device* sound = audio::Device::Instance();
    const auto play_sample = [sound](const char* name) {
        sound->PlaySample(audio::SampleCache::Instance()->Get(name), 1.0f, true);
    };
    struct Case {
        const char* what;
        std::function<void()> play;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"missing track",
         [&] { sound->PlayTrack("music/missing.ogg", true); },
         {"LOAD: music/missing.ogg"}},
        {"damaged track",
         [&] { sound->PlayTrack("music/broken.ogg", true); },
         {"LOAD: music/broken.ogg"}},
        {"damaged module",
         [&] {
             sound->PlayMusic(sound->LoadMusic(io::Loader::Instance()->Load("music/broken.ogg")),
                              true);
         },
         {"LOAD: music/broken.ogg"}},
        {"missing sample",
         [&] { play_sample("missing.wav"); },
         {"Loading sample missing.wav", "LOAD: sfx/missing.wav"}},
        {"damaged sample",
         [&] { play_sample("broken.wav"); },
         {"Loading sample broken.wav", "LOAD: sfx/broken.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        c.play();
        EXPECT_EQ(log.Lines(), c.logged);
    }
    EXPECT_EQ(output_.PeakDuring(200), 0);
}

TEST(DeviceSDLNoSound, DeviceThatCannotOpenRunsSilently) {
    MissingAudioDriver no_driver;
    testsupport::LogCapture log;
    audio::DeviceSDL device;
    EXPECT_FALSE(device.HasOutput());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Error: Can't initialize SDL_mixer device. Using no-sound");

    const core::ptr<audio::ISample> sample = device.LoadSample(SquareWav(100));
    EXPECT_TRUE(sample);
    EXPECT_EQ(device.PlaySample(sample, 1.0f, true), 0);
    EXPECT_EQ(device.PlaySample(sample, 1.0f, true), 1);
    EXPECT_FALSE(device.IsChannelPlaying(0));
    device.StopChannel(0);
    device.SetChannelVolume(1, 0.5f);
    EXPECT_FALSE(device.PlayStream(device.LoadStream(SquareWav(100)), true));
    EXPECT_FALSE(device.PlayMusic(device.LoadMusic(SquareWav(100)), true));
    device.Pause(true);
    device.Pause(false);
    device.Update();
    device.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(device.GetVolume(), 0.25f);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The device takes the output the opening begun ahead found, or its failure,
// instead of opening one of its own: the output closes with the device, and
// nothing is left open behind it.
TEST(DeviceSDLOpenAhead, TheDeviceTakesWhatTheOpeningAheadFound) {
    {
        DiskOutput output;
        audio::MixerOutput::OpenAhead();
        testsupport::LogCapture log;
        {
            audio::DeviceSDL device;
            EXPECT_TRUE(device.HasOutput());
            const core::ptr<audio::ISample> sample = device.LoadSample(SquareWav(400));
            device.PlaySample(sample, 1.0f, false);
            EXPECT_NEAR(output.PeakDuring(100), kAmplitude, kTolerance);
        }
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "an output opened twice stays open";
    }
    {
        MissingAudioDriver no_driver;
        audio::MixerOutput::OpenAhead();
        testsupport::LogCapture log;
        {
            audio::DeviceSDL device;
            EXPECT_FALSE(device.HasOutput());
            EXPECT_EQ(log.Lines(),
                      std::vector<std::string>{
                          "Error: Can't initialize SDL_mixer device. Using no-sound"});
        }
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    // A failure found ahead is not kept for the devices after it.
    DiskOutput output_found_later;
    audio::DeviceSDL next;
    EXPECT_TRUE(next.HasOutput());
}

// The volume arithmetic needs no output, so it runs on the silent device.
TEST(DeviceSDLVolumes, SettersStoreWholeMixerSteps) {
    MissingAudioDriver no_driver;
    audio::DeviceSDL device;
    struct Case {
        float given;
        float read;
    };
    const Case cases[] = {
        {1.0f, 1.0f},
        {0.5f, 0.5f},
        {0.0f, 0.0f},
        {-0.5f, 0.0f},
        {NAN, 0.0f},
        {2.0f, 1.0f},
        {0.3f, 38.0f / 128},  // trunc(38.4)
        {0.999f, 127.0f / 128},
        {1.0f / 128, 1.0f / 128},
    };
    for (const Case& c : cases) {
        device.SetVolume(c.given);
        device.SetSampleVolume(c.given);
        device.SetStreamVolume(c.given);
        EXPECT_FLOAT_EQ(device.GetVolume(), c.read) << c.given;
        EXPECT_FLOAT_EQ(device.GetSampleVolume(), c.read) << c.given;
        EXPECT_FLOAT_EQ(device.GetStreamVolume(), c.read) << c.given;
        // Music plays as streams: one volume.
        EXPECT_FLOAT_EQ(device.GetMusicVolume(), c.read) << c.given;
        device.SetMusicVolume(c.given / 2);
        EXPECT_FLOAT_EQ(device.GetStreamVolume(), device.GetMusicVolume());
    }
}

}  // namespace

namespace {

// Sounds may be held by caches and effects that go after the front end, or
// after their device was replaced: they keep the mixer open until they are
// freed, whichever order things go in.
TEST(DeviceSDLOutputShares, SoundsKeepTheMixerOpenAfterTheirDeviceIsGone) {
    DiskOutput output;
    audio::Device* front = audio::Device::Instance();
    front->SetImplementation(new audio::DeviceSDL());
    core::ptr<audio::ISample> sample = front->LoadSample(SquareWav(300));
    core::ptr<audio::IStream> stream =
        front->LoadStream(Bytes(testsupport::MakeOggTone(kRate, kRate, 0.5f, 440.0f)));
    core::ptr<audio::IMusic> music = front->LoadMusic(Bytes(testsupport::MakeModule()));
    front->PlaySample(sample, 1.0f, true);
    EXPECT_TRUE(front->PlayStream(stream, true));
    front->SetImplementation(new audio::DeviceSDL());
    EXPECT_GE(front->PlaySample(sample, 1.0f, false), 0) << "the new device plays it";
    audio::Device::Destroy();
    EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "held sounds keep the output";
    sample.reset();
    music.reset();
    EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    stream.reset();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "closed with the last sound";
}

}  // namespace
