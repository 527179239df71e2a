/*
 * Plays sound through SDL_mixer on an output shared through MixerOutput. Each PlaySample call gets
 * a new, ever-growing playback id. channels_ maps live ids to mixer channels, and mixer_channels_
 * records the id, chunk and asked volume of each channel. The master, sample and stream levels
 * combine into a channel's volume (asked × sample × master) and the music volume (stream ×
 * master), so every setter reapplies them all. Streams and music share the mixer's single music
 * slot, tracked by current_music_. The paused_ flag also governs playbacks and music started
 * during a pause.
 */
#include "audio/device_sdl.h"

#include <SDL.h>

#include "audio/mixer_output.h"
#include "audio/mixer_volume.h"
#include "audio/music_sdl.h"
#include "audio/sample_sdl.h"
#include "audio/stream_sdl.h"
#include "core/file_work.h"
#include "core/log.h"

namespace audio {

namespace {

// mixer_channels_ is sized from the count the mixer actually allocates, which may differ from this
// request.
constexpr int kMixerChannels = 32;
// At most this many live playbacks of one chunk; the next one replaces the oldest of that chunk.
constexpr int kPlaybacksPerSample = 10;

// The mixer marks a paused channel with the tick count of that moment and
// takes a mark of 0 for "not paused", so a pause in SDL's first millisecond
// (or at the tick counter's wrap) would leave the channel playing.
void PauseChannels(int channel) {
    while (SDL_GetTicks() == 0) {
        SDL_Delay(1);
    }
    Mix_Pause(channel);
}

}  // namespace

DeviceSDL::DeviceSDL()
    : master_volume_(kMixerMaxVolume),
      sample_volume_(kMixerMaxVolume),
      stream_volume_(kMixerMaxVolume) {
    output_ = MixerOutput::Share();
    // Without an output, mixer_channels_ stays empty and ApplyAllVolumes and Pause return early.
    if (!output_) {
        core::Log::Instance()->Printf("Error: Can't initialize SDL_mixer device. Using no-sound");
        return;
    }
    mixer_channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kMixerChannels)));
    // Pushes the initial full levels to the mixer.
    ApplyAllVolumes();
}

DeviceSDL::~DeviceSDL() {
    // The output closes once the sounds made on it are gone too.
    if (output_) {
        // -1 halts every channel, so nothing keeps playing from chunks that may be freed next.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
}

void DeviceSDL::SetVolume(float volume) {
    // Every level setter reapplies all volumes, since each channel and the music scale by the
    // product of levels.
    master_volume_ = ToMixerVolume(volume);
    ApplyAllVolumes();
}

float DeviceSDL::GetVolume() {
    return FromMixerVolume(master_volume_);
}

void DeviceSDL::SetSampleVolume(float volume) {
    sample_volume_ = ToMixerVolume(volume);
    ApplyAllVolumes();
}

float DeviceSDL::GetSampleVolume() {
    return FromMixerVolume(sample_volume_);
}

void DeviceSDL::SetStreamVolume(float volume) {
    stream_volume_ = ToMixerVolume(volume);
    ApplyAllVolumes();
}

float DeviceSDL::GetStreamVolume() {
    return FromMixerVolume(stream_volume_);
}

void DeviceSDL::SetMusicVolume(float volume) {
    // Music and streams share one level because both play in the mixer's single music slot.
    SetStreamVolume(volume);
}

float DeviceSDL::GetMusicVolume() {
    return GetStreamVolume();
}

void DeviceSDL::Update() {
    // Update only reclaims channels whose playback ended.
    ForgetFinished();
}

// Reading the file and decoding it, or its headers for what plays in turns,
// are the sounds' file work.
core::ptr<ISample> DeviceSDL::LoadSample(const core::ptr<io::IStream>& bytes) {
    const core::FileWork decoding;
    return core::ptr<ISample>(new SampleSDL(bytes, output_));
}

core::ptr<IStream> DeviceSDL::LoadStream(const core::ptr<io::IStream>& bytes) {
    const core::FileWork decoding;
    return core::ptr<IStream>(new StreamSDL(bytes, output_));
}

core::ptr<IMusic> DeviceSDL::LoadMusic(const core::ptr<io::IStream>& bytes) {
    const core::FileWork decoding;
    return core::ptr<IMusic>(new MusicSDL(bytes, output_));
}

int32_t DeviceSDL::PlaySample(const core::ptr<ISample>& sample, float volume, bool toggle_loop) {
    // An id is used up even when nothing plays; an id with no channel makes StopChannel and
    // SetChannelVolume do nothing and IsChannelPlaying answer false.
    const int32_t id = next_channel_id_++;
    Mix_Chunk* chunk = sample ? static_cast<SampleSDL*>(sample.get())->Chunk() : nullptr;
    if (chunk == nullptr) {
        return id;
    }
    // Ended playbacks are released first so their channels count as free in ChooseChannel.
    ForgetFinished();
    const int channel = ChooseChannel(chunk);
    // Halts whatever the chosen channel was playing and unmaps its old id, so that playback now
    // reads as not playing.
    Release(channel);
    ChannelUse& use = mixer_channels_[static_cast<size_t>(channel)];
    // A negative volume means the full asked volume.
    use = ChannelUse{id, chunk, volume < 0.0f ? kMixerMaxVolume : ToMixerVolume(volume)};
    channels_[id] = channel;
    // A playback started during a pause waits for the resume, silent until
    // the mixer has taken its pause.
    if (paused_) {
        Mix_Volume(channel, 0);
    } else {
        ApplyChannelVolume(channel);
    }
    // -1 loops forever; 0 plays the chunk once.
    Mix_PlayChannel(channel, chunk, toggle_loop ? -1 : 0);
    if (paused_) {
        PauseChannels(channel);
        ApplyChannelVolume(channel);
    }
    return id;
}

void DeviceSDL::StopChannel(int32_t channel_id) {
    const int channel = ChannelOf(channel_id);
    if (channel >= 0) {
        Release(channel);
    }
}

void DeviceSDL::SetChannelVolume(int32_t channel_id, float volume) {
    const int channel = ChannelOf(channel_id);
    if (channel >= 0) {
        mixer_channels_[static_cast<size_t>(channel)].volume = ToMixerVolume(volume);
        ApplyChannelVolume(channel);
    }
}

bool DeviceSDL::IsChannelPlaying(int32_t channel_id) {
    const int channel = ChannelOf(channel_id);
    // ChannelOf has already dropped ended playbacks, so true means mapped and not paused; during a
    // global pause this answers false.
    return channel >= 0 && Mix_Paused(channel) == 0;
}

bool DeviceSDL::PlayStream(const core::ptr<IStream>& stream, bool toggle_loop) {
    if (!stream) {
        return false;
    }
    // A looping stream passes -1 for endless play; otherwise 1.
    return StartMusic(static_cast<StreamSDL*>(stream.get())->Decoder(), toggle_loop ? -1 : 1);
}

void DeviceSDL::StopStream(const core::ptr<IStream>& stream) {
    if (stream) {
        HaltMusic(static_cast<StreamSDL*>(stream.get())->Decoder());
    }
}

bool DeviceSDL::PlayMusic(const core::ptr<IMusic>& music, bool restart) {
    if (!music) {
        return false;
    }
    Mix_Music* player = static_cast<MusicSDL*>(music.get())->Player();
    if (!restart && player != nullptr && player == current_music_ && Mix_PlayingMusic() != 0) {
        // Already playing: it goes on where it is (after a pause, once resumed).
        return true;
    }
    // Music always loops forever.
    return StartMusic(player, -1);
}

void DeviceSDL::StopMusic(const core::ptr<IMusic>& music) {
    if (music) {
        HaltMusic(static_cast<MusicSDL*>(music.get())->Player());
    }
}

void DeviceSDL::Pause(bool paused) {
    // paused_ is recorded even without an output, so later playbacks still honour it.
    paused_ = paused;
    if (!output_) {
        return;
    }
    if (paused) {
        PauseChannels(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

int DeviceSDL::ChooseChannel(Mix_Chunk* chunk) const {
    // Counts this chunk's live playbacks. At the limit the oldest of them is reused; otherwise the
    // first free channel (id below 0) is used, and failing that the oldest of all. Example: all 32
    // channels busy with ids 5 to 36, none at the limit, so the channel holding id 5 is reused.
    int playbacks = 0;
    for (size_t channel = 0; channel < mixer_channels_.size(); ++channel) {
        if (mixer_channels_[channel].chunk == chunk && Mix_Playing(static_cast<int>(channel))) {
            ++playbacks;
        }
    }
    if (playbacks >= kPlaybacksPerSample) {
        return OldestChannel(chunk);
    }
    for (size_t channel = 0; channel < mixer_channels_.size(); ++channel) {
        if (mixer_channels_[channel].id < 0) {
            return static_cast<int>(channel);
        }
    }
    return OldestChannel(nullptr);
}

// The channel that has played longest, among those of the chunk (any chunk
// for nullptr). Ids grow with every playback, so the smallest is the oldest.
int DeviceSDL::OldestChannel(Mix_Chunk* chunk) const {
    // Channel 0 is the answer when nothing matches.
    int oldest = 0;
    int32_t oldest_id = INT32_MAX;
    for (size_t channel = 0; channel < mixer_channels_.size(); ++channel) {
        const ChannelUse& use = mixer_channels_[channel];
        if ((chunk == nullptr || use.chunk == chunk) && use.id >= 0 && use.id < oldest_id) {
            oldest = static_cast<int>(channel);
            oldest_id = use.id;
        }
    }
    return oldest;
}

void DeviceSDL::Release(int channel) {
    ChannelUse& use = mixer_channels_[static_cast<size_t>(channel)];
    if (use.id >= 0) {
        // The old id leaves channels_, so later lookups for it answer -1.
        channels_.erase(use.id);
    }
    use = ChannelUse{};
    Mix_HaltChannel(channel);
}

int DeviceSDL::ChannelOf(int32_t channel_id) {
    // Dropping ended playbacks first means the id of a finished sound answers -1.
    ForgetFinished();
    const auto found = channels_.find(channel_id);
    return found == channels_.end() ? -1 : found->second;
}

void DeviceSDL::ForgetFinished() {
    for (auto entry = channels_.begin(); entry != channels_.end();) {
        const int channel = entry->second;
        // The iterator advances before Release, because Release erases this entry from channels_.
        ++entry;
        if (Mix_Playing(channel) == 0) {
            Release(channel);
        }
    }
}

void DeviceSDL::ApplyChannelVolume(int channel) {
    const int asked = mixer_channels_[static_cast<size_t>(channel)].volume;
    Mix_Volume(channel, ScaleMixerVolume(ScaleMixerVolume(asked, sample_volume_), master_volume_));
}

void DeviceSDL::ApplyAllVolumes() {
    if (!output_) {
        return;
    }
    // Only channels with a live id are reapplied; a channel gets its volume again when its next
    // playback starts.
    for (const auto& [id, channel] : channels_) {
        ApplyChannelVolume(channel);
    }
    Mix_VolumeMusic(ScaleMixerVolume(stream_volume_, master_volume_));
}

bool DeviceSDL::StartMusic(Mix_Music* music, int loops) {
    if (music == nullptr) {
        return false;
    }
    // Recorded before starting, so HaltMusic recognises this music even if the start fails.
    current_music_ = music;
    if (Mix_PlayMusic(music, loops) != 0) {
        return false;
    }
    if (paused_) {
        // Music started during a pause waits, paused, for the resume.
        Mix_PauseMusic();
    }
    return true;
}

void DeviceSDL::HaltMusic(Mix_Music* music) {
    // Only the music that currently holds the slot is halted, so stopping an older stream or music
    // leaves the current one playing.
    if (music != nullptr && music == current_music_) {
        Mix_HaltMusic();
        current_music_ = nullptr;
    }
}

}  // namespace audio
