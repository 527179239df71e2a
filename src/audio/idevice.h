#pragma once

#include <cstdint>

#include "core/ptr.h"
#include "io/stream.h"

namespace audio {

// A loaded short sound; it plays on channels, several at once.
class ISample {
public:
    virtual ~ISample() = default;
};

// A loaded sound file decoded while it plays (music tracks).
class IStream {
public:
    virtual ~IStream() = default;
};

// A loaded tracker module.
class IMusic {
public:
    virtual ~IMusic() = default;
};

// The sound service. Volumes are floats from 0 (silent) to 1 (full).
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() = 0;
    virtual void SetSampleVolume(float volume) = 0;
    virtual float GetSampleVolume() = 0;
    virtual void SetStreamVolume(float volume) = 0;
    virtual float GetStreamVolume() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float GetMusicVolume() = 0;
    virtual void Update() = 0;

    // Each load reads the byte stream whole; an empty handle or unreadable data
    // gives a sound that plays nothing.
    virtual core::ptr<ISample> LoadSample(const core::ptr<io::IStream>& bytes) = 0;
    virtual core::ptr<IStream> LoadStream(const core::ptr<io::IStream>& bytes) = 0;
    virtual core::ptr<IMusic> LoadMusic(const core::ptr<io::IStream>& bytes) = 0;

    // A negative volume keeps the sample's own volume. Returns the playback's
    // channel id, which later calls name it by.
    virtual int32_t PlaySample(const core::ptr<ISample>& sample, float volume,
                               bool toggle_loop) = 0;
    virtual void StopChannel(int32_t channel_id) = 0;
    virtual void SetChannelVolume(int32_t channel_id, float volume) = 0;
    virtual bool IsChannelPlaying(int32_t /*channel_id*/) { return false; }

    virtual bool PlayStream(const core::ptr<IStream>& stream, bool toggle_loop) = 0;
    virtual void StopStream(const core::ptr<IStream>& stream) = 0;
    // restart false leaves a module that is already playing where it is.
    virtual bool PlayMusic(const core::ptr<IMusic>& music, bool restart) = 0;
    virtual void StopMusic(const core::ptr<IMusic>& music) = 0;
    // true pauses all output, false resumes it.
    virtual void Pause(bool paused) = 0;
};

}  // namespace audio
