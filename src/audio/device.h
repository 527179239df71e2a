#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/idevice.h"
#include "core/singleton.h"

namespace audio {

// The process-wide sound service that every caller uses. It forwards to the
// implementation installed at start-up and keeps the one music track that
// plays at a time. Without an implementation it does nothing and answers 0,
// false or an empty handle.
class Device : public IDevice, public core::Singleton<Device> {
public:
    ~Device() override;

    // Takes ownership. A later call makes another the one every call goes
    // to; the previous one stays alive, unused, until the front end goes,
    // since sounds it made may still be held and played.
    void SetImplementation(IDevice* implementation);

    // Plays the named file (opened by that exact name) as the music track.
    // Asking for the current track again changes nothing, so a track is not
    // restarted; another name stops the current music first, even when the new
    // file is missing, which then plays nothing, unreported.
    void PlayTrack(const std::string& file_name, bool loop);

    void SetVolume(float volume) override;
    float GetVolume() override;
    void SetSampleVolume(float volume) override;
    float GetSampleVolume() override;
    void SetStreamVolume(float volume) override;
    float GetStreamVolume() override;
    void SetMusicVolume(float volume) override;
    float GetMusicVolume() override;
    void Update() override;
    core::ptr<ISample> LoadSample(const core::ptr<io::IStream>& bytes) override;
    core::ptr<IStream> LoadStream(const core::ptr<io::IStream>& bytes) override;
    core::ptr<IMusic> LoadMusic(const core::ptr<io::IStream>& bytes) override;
    int32_t PlaySample(const core::ptr<ISample>& sample, float volume, bool toggle_loop) override;
    void StopChannel(int32_t channel_id) override;
    void SetChannelVolume(int32_t channel_id, float volume) override;
    bool IsChannelPlaying(int32_t channel_id) override;
    // Stops the stream playing before; an empty handle then starts nothing.
    bool PlayStream(const core::ptr<IStream>& stream, bool toggle_loop) override;
    void StopStream(const core::ptr<IStream>& stream) override;
    bool PlayMusic(const core::ptr<IMusic>& music, bool restart) override;
    void StopMusic(const core::ptr<IMusic>& music) override;
    void Pause(bool paused) override;

private:
    friend class core::Singleton<Device>;
    // Registers the functor "set_volume".
    Device();

    std::unique_ptr<IDevice> implementation_;
    std::vector<std::unique_ptr<IDevice>> replaced_;
    core::ptr<IStream> current_stream_;
    std::string current_track_;
};

}  // namespace audio
