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

int SDLCALL OpenOutputOnItsThread(void*) {
    return OpenOutput() ? 1 : 0;
}

// An opening begun ahead and not yet taken, on a thread of SDL's own, which
// frees what SDL keeps for the thread when it ends. A process that ends
// before taking it waits for it at exit, so the thread never outlives the
// mixer.
class OpeningAhead {
public:
    ~OpeningAhead() { Take(); }
    bool IsPending() const { return thread_ != nullptr; }
    void Begin() { thread_ = SDL_CreateThread(OpenOutputOnItsThread, "quill-sound", nullptr); }
    // Whether the output opened; false when none was pending.
    bool Take() {
        int opened = 0;
        if (thread_ != nullptr) {
            SDL_WaitThread(thread_, &opened);
            thread_ = nullptr;
        }
        return opened != 0;
    }

private:
    SDL_Thread* thread_ = nullptr;
};

std::weak_ptr<MixerOutput> open_output;
OpeningAhead opening_ahead;

}  // namespace

void MixerOutput::OpenAhead() {
    // Without a thread the first Share opens it in line, as it would anyway.
    if (!opening_ahead.IsPending() && open_output.expired()) {
        opening_ahead.Begin();
    }
}

std::shared_ptr<MixerOutput> MixerOutput::Share() {
    if (std::shared_ptr<MixerOutput> output = open_output.lock()) {
        return output;
    }
    const bool opened = opening_ahead.IsPending() ? opening_ahead.Take() : OpenOutput();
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
