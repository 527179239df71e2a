// Synthesizes every sound the game plays into the given data folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "sfx/effect_sounds.h"
#include "sfx/music_loops.h"
#include "sfx/ogg_writer.h"

int main(int argc, char** argv) {
    // A wrong argument count exits with 2; failures to create folders or write sounds exit with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfx <data folder>\n");
        return 2;
    }
    const std::string out = argv[1];
    std::error_code error;
    // Both output folders are made before any sound is built, and a failure to create either stops
    // the run.
    for (const char* sub : {"/sfx", "/music"}) {
        std::filesystem::create_directories(out + sub, error);
        if (error) {
            std::fprintf(stderr, "sfx: can't create %s%s: %s\n", out.c_str(), sub,
                         error.message().c_str());
            return 1;
        }
    }
    bool ok = true;
    for (const sfx::NamedSound& sound : sfx::EffectSounds()) {
        // &= keeps going after a failed file, so every sound is still attempted. Effects are
        // encoded at Vorbis quality 0.3 and loops at 0.4, each as <folder>/<sub>/<name>.ogg.
        ok &= sfx::WriteOgg(out + "/sfx/" + sound.name + ".ogg", sound.samples, 0.3f);
    }
    for (const sfx::NamedSound& loop : sfx::MusicLoops()) {
        ok &= sfx::WriteOgg(out + "/music/" + loop.name + ".ogg", loop.samples, 0.4f);
    }
    if (!ok) {
        std::fprintf(stderr, "sfx: some sounds could not be written under %s\n", out.c_str());
        return 1;
    }
    return 0;
}
