#include "audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

}  // namespace

std::shared_ptr<MixerOutput> MixerOutput::Share() {
    static std::weak_ptr<MixerOutput> open;
    if (std::shared_ptr<MixerOutput> output = open.lock()) {
        return output;
    }
    if (!OpenOutput()) {
        return nullptr;
    }
    std::shared_ptr<MixerOutput> output(new MixerOutput());
    open = output;
    return output;
}

MixerOutput::~MixerOutput() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace audio
