#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "audio/idevice.h"
#include "audio/mixer_output.h"

namespace audio {

// The sound service over the SDL mixer. Samples play on mixer channels, up to
// ten playbacks of one sample at once; streams and modules share the mixer's
// one music slot. When no output device opens, every call still works and
// plays nothing. The sounds it makes keep the mixer's output open after the
// device itself is gone.
class DeviceSDL : public IDevice {
public:
    DeviceSDL();
    ~DeviceSDL() override;
    DeviceSDL(const DeviceSDL&) = delete;
    DeviceSDL& operator=(const DeviceSDL&) = delete;

    // False when the device runs without sound.
    bool HasOutput() const { return static_cast<bool>(output_); }

    void SetVolume(float volume) override;
    float GetVolume() override;
    void SetSampleVolume(float volume) override;
    float GetSampleVolume() override;
    void SetStreamVolume(float volume) override;
    float GetStreamVolume() override;
    // Music plays as streams, so both share one volume.
    void SetMusicVolume(float volume) override;
    float GetMusicVolume() override;
    // Forgets the ids of finished playbacks.
    void Update() override;

    core::ptr<ISample> LoadSample(const core::ptr<io::IStream>& bytes) override;
    core::ptr<IStream> LoadStream(const core::ptr<io::IStream>& bytes) override;
    core::ptr<IMusic> LoadMusic(const core::ptr<io::IStream>& bytes) override;

    // Ids count up from 0 and are never reused; an id names its playback only,
    // never a later one on the same channel. toggle_loop true loops it.
    int32_t PlaySample(const core::ptr<ISample>& sample, float volume, bool toggle_loop) override;
    void StopChannel(int32_t channel_id) override;
    void SetChannelVolume(int32_t channel_id, float volume) override;
    // A finished, paused or unknown playback is not playing.
    bool IsChannelPlaying(int32_t channel_id) override;

    // Always from the start; toggle_loop true makes it repeat, false plays it once.
    bool PlayStream(const core::ptr<IStream>& stream, bool toggle_loop) override;
    void StopStream(const core::ptr<IStream>& stream) override;
    bool PlayMusic(const core::ptr<IMusic>& music, bool restart) override;
    void StopMusic(const core::ptr<IMusic>& music) override;
    void Pause(bool paused) override;

private:
    // Which playback holds a mixer channel and how loud it was asked to be.
    struct ChannelUse {
        int32_t id = -1;
        Mix_Chunk* chunk = nullptr;
        int volume = 0;
    };

    int ChooseChannel(Mix_Chunk* chunk) const;
    int OldestChannel(Mix_Chunk* chunk) const;
    void Release(int channel);
    // The mixer channel of a live playback, or -1.
    int ChannelOf(int32_t channel_id);
    void ForgetFinished();
    void ApplyChannelVolume(int channel);
    void ApplyAllVolumes();
    bool StartMusic(Mix_Music* music, int loops);
    void HaltMusic(Mix_Music* music);

    // Empty when no output opened.
    std::shared_ptr<MixerOutput> output_;
    bool paused_ = false;
    int master_volume_ = 0;
    int sample_volume_ = 0;
    int stream_volume_ = 0;
    int32_t next_channel_id_ = 0;
    std::map<int32_t, int> channels_;
    std::vector<ChannelUse> mixer_channels_;
    // Only compared, never used: the music that was started last.
    Mix_Music* current_music_ = nullptr;
};

}  // namespace audio
