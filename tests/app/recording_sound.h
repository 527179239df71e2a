/*
 * A fake audio device for tests that plays nothing and only appends lines to a vector the test
 * owns, so a test can compare the exact order of plays and pauses. Loading a sample or a stream
 * wraps the loaded bytes in a FakeSound, so each play line names the file's contents. Volume,
 * update, stop and music calls leave no record, and their getters return zero.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "audio/idevice.h"
#include "core/ptr.h"
#include "io/stream.h"
#include "io/whole_stream.h"

namespace apptest {

// The bytes of a loaded sound, so the record shows which file played.
struct FakeSound : audio::ISample, audio::IStream {
    explicit FakeSound(std::string from) : bytes(std::move(from)) {}
    std::string bytes;
};

inline std::string BytesOf(const core::ptr<io::IStream>& stream) {
    return stream ? io::ReadWholeStream(stream) : "<none>";
}

// Records what reaches the device, one line per call.
class RecordingSound : public audio::IDevice {
public:
    // Only a reference is kept, so the vector must outlive the device.
    explicit RecordingSound(std::vector<std::string>& calls) : calls_(calls) {}

    void SetVolume(float) override {}
    float GetVolume() override { return 0; }
    void SetSampleVolume(float) override {}
    float GetSampleVolume() override { return 0; }
    void SetStreamVolume(float) override {}
    float GetStreamVolume() override { return 0; }
    void SetMusicVolume(float) override {}
    float GetMusicVolume() override { return 0; }
    void Update() override {}
    core::ptr<audio::ISample> LoadSample(const core::ptr<io::IStream>& bytes) override {
        return core::ptr<audio::ISample>(new FakeSound(BytesOf(bytes)));
    }
    core::ptr<audio::IStream> LoadStream(const core::ptr<io::IStream>& bytes) override {
        return core::ptr<audio::IStream>(new FakeSound(BytesOf(bytes)));
    }
    // No music is ever loaded, and PlayMusic reports failure.
    core::ptr<audio::IMusic> LoadMusic(const core::ptr<io::IStream>&) override { return {}; }
    int32_t PlaySample(const core::ptr<audio::ISample>& sample, float volume,
                       bool toggle_loop) override {
        // For bytes "hit" at volume 0.5, looping, the line is "sample hit 0.500000 loop", since
        // std::to_string prints six decimals. The reference cast throws std::bad_cast for a sample
        // this device did not make.
        calls_.push_back("sample " + dynamic_cast<FakeSound&>(*sample).bytes + " " +
                         std::to_string(volume) + (toggle_loop ? " loop" : ""));
        // The channel number is fixed; StopChannel and SetChannelVolume ignore it.
        return 7;
    }
    void StopChannel(int32_t) override {}
    void SetChannelVolume(int32_t, float) override {}
    bool PlayStream(const core::ptr<audio::IStream>& stream, bool toggle_loop) override {
        calls_.push_back("stream " + dynamic_cast<FakeSound&>(*stream).bytes +
                         (toggle_loop ? " loop" : ""));
        return true;
    }
    void StopStream(const core::ptr<audio::IStream>&) override {}
    bool PlayMusic(const core::ptr<audio::IMusic>&, bool) override { return false; }
    void StopMusic(const core::ptr<audio::IMusic>&) override {}
    // Pausing and resuming are recorded too, in order with the plays.
    void Pause(bool paused) override { calls_.push_back(paused ? "pause" : "resume"); }

private:
    std::vector<std::string>& calls_;
};

}  // namespace apptest
