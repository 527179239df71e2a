/*
 * Forwards each sound call to the installed implementation and answers 0, false or an empty handle
 * without one. Implementations replaced later are kept in replaced_ instead of destroyed. The
 * front end also holds the stream currently playing and the name of the last requested track.
 * PlayTrack reads the file through the loader, turns it into a stream on the implementation, and
 * hands it to PlayStream, which stops the previous stream first.
 */
#include "audio/device.h"

#include <utility>

#include "audio/set_volume_functor.h"
#include "core/functor_factory.h"
#include "io/loader.h"

namespace audio {

Device::Device() {
    // The creator ignores its string argument and returns a new SetVolumeFunctor on each call, so
    // each use of "set_volume" gets its own object.
    core::FunctorFactory::Instance()->RegisterCreator(
        "set_volume", [](const std::string&) { return new SetVolumeFunctor(); });
}

Device::~Device() {
    // The track goes while the implementation that made it still exists.
    current_stream_.reset();
}

void Device::SetImplementation(IDevice* implementation) {
    // Passing the installed pointer again must be a no-op: unique_ptr::reset with the same pointer
    // would delete the implementation that stays in use.
    if (implementation == implementation_.get()) {
        return;
    }
    if (implementation_) {
        // replaced_ only grows; each earlier implementation lives until the Device is destroyed.
        replaced_.push_back(std::move(implementation_));
    }
    implementation_.reset(implementation);
}

void Device::PlayTrack(const std::string& file_name, bool loop) {
    // Only the name is compared, and current_track_ is set before loading, so a requested name
    // whose file failed to load still counts as current and is not retried.
    if (file_name == current_track_) {
        return;
    }
    current_track_ = file_name;
    // A missing file gives a null byte stream; whatever LoadStream returns for it, PlayStream has
    // already stopped the old stream before it checks the handle.
    PlayStream(LoadStream(io::Loader::Instance()->Load(file_name)), loop);
}

void Device::SetVolume(float volume) {
    if (implementation_) {
        implementation_->SetVolume(volume);
    }
}

float Device::GetVolume() {
    return implementation_ ? implementation_->GetVolume() : 0.0f;
}

void Device::SetSampleVolume(float volume) {
    if (implementation_) {
        implementation_->SetSampleVolume(volume);
    }
}

float Device::GetSampleVolume() {
    return implementation_ ? implementation_->GetSampleVolume() : 0.0f;
}

void Device::SetStreamVolume(float volume) {
    if (implementation_) {
        implementation_->SetStreamVolume(volume);
    }
}

float Device::GetStreamVolume() {
    return implementation_ ? implementation_->GetStreamVolume() : 0.0f;
}

void Device::SetMusicVolume(float volume) {
    if (implementation_) {
        implementation_->SetMusicVolume(volume);
    }
}

float Device::GetMusicVolume() {
    return implementation_ ? implementation_->GetMusicVolume() : 0.0f;
}

void Device::Update() {
    if (implementation_) {
        implementation_->Update();
    }
}

core::ptr<ISample> Device::LoadSample(const core::ptr<io::IStream>& bytes) {
    return implementation_ ? implementation_->LoadSample(bytes) : nullptr;
}

core::ptr<IStream> Device::LoadStream(const core::ptr<io::IStream>& bytes) {
    return implementation_ ? implementation_->LoadStream(bytes) : nullptr;
}

core::ptr<IMusic> Device::LoadMusic(const core::ptr<io::IStream>& bytes) {
    return implementation_ ? implementation_->LoadMusic(bytes) : nullptr;
}

int32_t Device::PlaySample(const core::ptr<ISample>& sample, float volume, bool toggle_loop) {
    // With no implementation every call answers channel id 0.
    return implementation_ ? implementation_->PlaySample(sample, volume, toggle_loop) : 0;
}

void Device::StopChannel(int32_t channel_id) {
    if (implementation_) {
        implementation_->StopChannel(channel_id);
    }
}

void Device::SetChannelVolume(int32_t channel_id, float volume) {
    if (implementation_) {
        implementation_->SetChannelVolume(channel_id, volume);
    }
}

bool Device::IsChannelPlaying(int32_t channel_id) {
    return implementation_ ? implementation_->IsChannelPlaying(channel_id) : false;
}

bool Device::PlayStream(const core::ptr<IStream>& stream, bool toggle_loop) {
    // The stream is stopped on the implementation, but current_stream_ is only replaced when a
    // non-empty handle arrives.
    if (current_stream_) {
        StopStream(current_stream_);
    }
    if (!stream) {
        return false;
    }
    // Holding the handle here keeps the stream alive for as long as it plays.
    current_stream_ = stream;
    // Without an implementation the handle is still held, but the call reports failure.
    return implementation_ ? implementation_->PlayStream(current_stream_, toggle_loop) : false;
}

void Device::StopStream(const core::ptr<IStream>& stream) {
    if (implementation_) {
        implementation_->StopStream(stream);
    }
}

bool Device::PlayMusic(const core::ptr<IMusic>& music, bool restart) {
    return implementation_ ? implementation_->PlayMusic(music, restart) : false;
}

void Device::StopMusic(const core::ptr<IMusic>& music) {
    if (implementation_) {
        implementation_->StopMusic(music);
    }
}

void Device::Pause(bool paused) {
    if (implementation_) {
        implementation_->Pause(paused);
    }
}

}  // namespace audio
