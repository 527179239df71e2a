#include "audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <system_error>

namespace audio {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

bool OpenOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_MOD);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

std::weak_ptr<MixerOutput> open_output;
// An opening begun ahead and not yet taken. A process that ends before
// taking it waits for it at exit, so the thread never outlives the mixer.
std::future<bool> opening_ahead;

}  // namespace

void MixerOutput::OpenAhead() {
    if (opening_ahead.valid() || !open_output.expired()) {
        return;
    }
    try {
        opening_ahead = std::async(std::launch::async, OpenOutput);
    } catch (const std::system_error&) {
        // Without a thread the first Share opens it in line, as it would anyway.
    }
}

std::shared_ptr<MixerOutput> MixerOutput::Share() {
    if (std::shared_ptr<MixerOutput> output = open_output.lock()) {
        return output;
    }
    const bool opened = opening_ahead.valid() ? opening_ahead.get() : OpenOutput();
    if (!opened) {
        return nullptr;
    }
    std::shared_ptr<MixerOutput> output(new MixerOutput());
    open_output = output;
    return output;
}

MixerOutput::~MixerOutput() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace audio
