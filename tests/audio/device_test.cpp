/*
 * Tests the audio front end, audio::Device, by installing RecordingDevice as its implementation
 * and checking what reaches it. Each forwarded call appends a line to the fixture's calls_ vector,
 * and a test compares that vector with the sequence it expects. The front end, its sample cache
 * and the loader are process-wide instances that the fixture destroys after each test. The loader
 * is pointed at a temporary folder holding a.ogg, b.ogg and sfx/pop.wav. Streams and samples made
 * here are NamedSound objects carrying the name of the file they were loaded from, which NameOf
 * reads back.
 */
#include "audio/device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "audio/sample_cache.h"
#include "core/context.h"
#include "core/functor_factory.h"
#include "io/loader.h"
#include "support/loader_folder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// A sound that remembers which file it came from.
struct NamedSound : audio::ISample, audio::IStream {
    explicit NamedSound(std::string from) : name(std::move(from)) {}
    std::string name;
};

// Relies on every stream passed in these tests being a NamedSound. A null stream prints as (none),
// the same name LoadStream gives a stream loaded from no bytes.
std::string NameOf(const core::ptr<audio::IStream>& stream) {
    return stream ? static_cast<NamedSound*>(stream.get())->name : "(none)";
}

// Records what the front end asks of it; leaves IsChannelPlaying alone.
class RecordingDevice : public audio::IDevice {
public:
    // calls_ refers to the fixture's vector, which outlives every installed device because
    // TearDown destroys the front end that owns them while the fixture still exists. An empty name
    // makes Record add no prefix and the destructor log nothing.
    explicit RecordingDevice(std::vector<std::string>& calls, std::string name = "")
        : calls_(calls), name_(std::move(name)) {}
    ~RecordingDevice() override {
        if (!name_.empty()) {
            calls_.push_back("deleted " + name_);
        }
    }

    void SetVolume(float volume) override { Record("SetVolume " + std::to_string(volume)); }
    // The getters return distinct values that a float holds exactly, so EXPECT_EQ can tell which
    // getter was forwarded and compare without rounding.
    float GetVolume() override { return 0.75f; }
    void SetSampleVolume(float) override {}
    float GetSampleVolume() override { return 0.5f; }
    void SetStreamVolume(float) override {}
    float GetStreamVolume() override { return 0.25f; }
    void SetMusicVolume(float) override {}
    float GetMusicVolume() override { return 0.125f; }
    void Update() override {}
    core::ptr<audio::ISample> LoadSample(const core::ptr<io::IStream>& bytes) override {
        // Names the sample after the source stream so a test can see which file the front end
        // opened; null bytes, as for a file that was not found, give (none).
        return core::ptr<audio::ISample>(new NamedSound(bytes ? bytes->GetName() : "(none)"));
    }
    core::ptr<audio::IStream> LoadStream(const core::ptr<io::IStream>& bytes) override {
        return core::ptr<audio::IStream>(new NamedSound(bytes ? bytes->GetName() : "(none)"));
    }
    core::ptr<audio::IMusic> LoadMusic(const core::ptr<io::IStream>&) override { return nullptr; }
    // A nonzero channel, so forwarding can be told apart from the neutral 0 returned when no
    // implementation is installed.
    int32_t PlaySample(const core::ptr<audio::ISample>&, float, bool) override { return 7; }
    void StopChannel(int32_t) override {}
    void SetChannelVolume(int32_t, float) override {}
    bool PlayStream(const core::ptr<audio::IStream>& stream, bool loop) override {
        // The loop flag is marked only when set, giving lines such as "play first looped" or "play
        // second".
        Record("play " + NameOf(stream) + (loop ? " looped" : ""));
        return true;
    }
    void StopStream(const core::ptr<audio::IStream>& stream) override {
        Record("stop " + NameOf(stream));
    }
    bool PlayMusic(const core::ptr<audio::IMusic>&, bool) override { return true; }
    void StopMusic(const core::ptr<audio::IMusic>&) override {}
    void Pause(bool) override {}

private:
    // Named devices prefix their calls, for example "second: SetVolume 0.500000", so a test in
    // which two devices share calls_ can see which one received a call.
    void Record(const std::string& call) {
        calls_.push_back(name_.empty() ? call : name_ + ": " + call);
    }
    std::vector<std::string>& calls_;
    std::string name_;
};

class AudioFrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the temporary folder is searched, so the names used by the tests resolve to full
        // paths inside it, which File returns for comparison.
        testsupport::LoadOnlyFrom(data_.Path());
        data_.Write("a.ogg", "a");
        data_.Write("b.ogg", "b");
        data_.Write("sfx/pop.wav", "pop");
    }
    void TearDown() override {
        // Each process-wide instance is destroyed so the next test gets new ones with no
        // implementation, cached samples or loader setup left over.
        audio::SampleCache::Destroy();
        audio::Device::Destroy();
        io::Loader::Destroy();
    }
    audio::Device* Installed() {
        audio::Device* device = audio::Device::Instance();
        // The front end takes the raw pointer and deletes it when it is itself destroyed, as the
        // replacement test checks.
        device->SetImplementation(new RecordingDevice(calls_));
        return device;
    }
    std::string File(const std::string& name) const { return data_.File(name); }

    testsupport::TempDir data_;
    std::vector<std::string> calls_;
};

// Without an implementation, every getter and loader must return zero, false or null, and
// PlayTrack and Pause must simply return.
TEST_F(AudioFrontEnd, WithoutAnImplementationEverythingIsNeutral) {
    audio::Device* device = audio::Device::Instance();
    EXPECT_EQ(device->GetVolume(), 0.0f);
    EXPECT_EQ(device->GetMusicVolume(), 0.0f);
    EXPECT_EQ(device->PlaySample(nullptr, 1.0f, false), 0);
    EXPECT_FALSE(device->LoadSample(nullptr));
    EXPECT_FALSE(device->LoadStream(nullptr));
    EXPECT_FALSE(device->IsChannelPlaying(0));
    EXPECT_FALSE(device->PlayMusic(nullptr, true));
    device->PlayTrack("a.ogg", true);
    device->Pause(true);
}

TEST_F(AudioFrontEnd, ForwardsResultsAndKeepsTheBaseChannelAnswer) {
    audio::Device* device = Installed();
    EXPECT_EQ(device->GetVolume(), 0.75f);
    EXPECT_EQ(device->GetSampleVolume(), 0.5f);
    EXPECT_EQ(device->GetStreamVolume(), 0.25f);
    EXPECT_EQ(device->GetMusicVolume(), 0.125f);
    EXPECT_EQ(device->PlaySample(nullptr, 1.0f, false), 7);
    // RecordingDevice leaves IsChannelPlaying to the base class, which answers false even for the
    // channel 7 that PlaySample just returned.
    EXPECT_FALSE(device->IsChannelPlaying(7));
}

TEST_F(AudioFrontEnd, OneStreamPlaysAtATime) {
    audio::Device* device = Installed();
    const core::ptr<audio::IStream> first(new NamedSound("first"));
    const core::ptr<audio::IStream> second(new NamedSound("second"));
    // Each start first stops the current stream: playing second stops first, and a null stream
    // still stops second before failing.
    EXPECT_TRUE(device->PlayStream(first, true));
    EXPECT_TRUE(device->PlayStream(second, false));
    EXPECT_FALSE(device->PlayStream(nullptr, true));
    // The stopped stream stays current, so the next start stops it again.
    EXPECT_TRUE(device->PlayStream(first, false));
    EXPECT_EQ(calls_, (std::vector<std::string>{"play first looped", "stop first", "play second",
                                                "stop second", "stop second", "play first"}));
}

TEST_F(AudioFrontEnd, TracksRestartOnlyWhenTheNameChanges) {
    audio::Device* device = Installed();
    // Trace: the repeated a.ogg logs nothing; b.ogg stops a and plays b unlooped; a.ogg again
    // stops b; missing.ogg stops a and plays the stream loaded from no file; the repeated
    // missing.ogg is skipped because the name is unchanged.
    device->PlayTrack("a.ogg", true);
    device->PlayTrack("a.ogg", true);
    device->PlayTrack("b.ogg", false);
    device->PlayTrack("a.ogg", true);
    device->PlayTrack("missing.ogg", true);
    device->PlayTrack("missing.ogg", true);
    // The recorded names are full paths because the loader opens the files inside the temporary
    // folder.
    const std::string a = File("a.ogg"), b = File("b.ogg");
    EXPECT_EQ(calls_, (std::vector<std::string>{"play " + a + " looped", "stop " + a, "play " + b,
                                                "stop " + b, "play " + a + " looped", "stop " + a,
                                                "play (none) looped"}));
}

TEST_F(AudioFrontEnd, AReplacedImplementationStaysAliveUntilTheFrontEndGoes) {
    audio::Device* device = audio::Device::Instance();
    auto* first = new RecordingDevice(calls_, "first");
    device->SetImplementation(first);
    // Reinstalling the same pointer must not delete it. The count of 3 checked after Destroy shows
    // that neither device was deleted early or twice.
    device->SetImplementation(first);  // the same one again changes nothing
    device->SetImplementation(new RecordingDevice(calls_, "second"));
    device->SetVolume(0.5f);
    // Only the current device receives calls, and no deletion has happened yet even though first
    // was replaced.
    EXPECT_EQ(calls_, (std::vector<std::string>{"second: SetVolume 0.500000"}));
    audio::Device::Destroy();
    EXPECT_EQ(calls_.size(), 3u);
    EXPECT_NE(std::find(calls_.begin(), calls_.end(), "deleted first"), calls_.end());
    EXPECT_NE(std::find(calls_.begin(), calls_.end(), "deleted second"), calls_.end());
}

TEST_F(AudioFrontEnd, SetVolumeFunctorTakesTheSharedValue) {
    Installed();
    // The functor reads its argument from the context key $, so the value is placed there before
    // it runs; the text 0.25 reaches SetVolume as the float 0.25.
    core::Context::Instance()->Set("$", core::Value("0.25"));
    const core::ptr<core::Functor> set_volume =
        core::FunctorFactory::Instance()->Create("set_volume");
    ASSERT_TRUE(set_volume);
    (*set_volume)();
    EXPECT_EQ(calls_, (std::vector<std::string>{"SetVolume 0.250000"}));
}

TEST_F(AudioFrontEnd, SampleCacheLoadsEachNameOnceBelowItsFolder) {
    Installed();
    testsupport::LogCapture log;
    audio::SampleCache* cache = audio::SampleCache::Instance();
    // Names passed to Get are looked up below this folder, so pop.wav opens sfx/pop.wav.
    cache->SetFolder("sfx/");
    const core::ptr<audio::ISample> pop = cache->Get("pop.wav");
    EXPECT_EQ(cache->Get("pop.wav").get(), pop.get());
    EXPECT_EQ(static_cast<NamedSound*>(pop.get())->name, File("sfx/pop.wav"));
    // A missing file is kept as a sample that plays nothing.
    const core::ptr<audio::ISample> gone = cache->Get("gone.wav");
    EXPECT_EQ(cache->Get("gone.wav").get(), gone.get());
    EXPECT_EQ(static_cast<NamedSound*>(gone.get())->name, "(none)");

    std::vector<std::string> ours;
    for (const std::string& line : log.Lines()) {
        // Lines starting with "LOAD: " are dropped, leaving only the cache's own messages: one per
        // name, however often that name is asked for.
        if (line.rfind("LOAD: ", 0) != 0) {
            ours.push_back(line);
        }
    }
    EXPECT_EQ(ours,
              (std::vector<std::string>{"Loading sample pop.wav", "Loading sample gone.wav"}));
}

}  // namespace
