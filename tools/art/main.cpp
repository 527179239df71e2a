// Draws every picture the game shows into the given data folder, and the
// window's icon into the file named after it, when one is.
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/ball_art.h"
#include "art/board_art.h"
#include "art/gallery_art.h"
#include "art/garden_art.h"
#include "art/map_art.h"
#include "art/particle_art.h"
#include "art/powerup_art.h"
#include "art/scenery_art.h"
#include "art/title_art.h"
#include "art/widget_art.h"

// Exits with 2 for a wrong argument count, with 1 when a folder can't be made or any writer fails,
// and with 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: art <data folder> [icon file]\n");
        return 2;
    }
    const std::string out = argv[1];
    std::error_code error;
    // Every folder the writers save into is made first, nested ones included. An existing folder
    // sets no error, so rerunning over the same data folder goes ahead.
    for (const char* sub : {"/gfx/balls", "/gfx/board", "/gfx/backgrounds",
                            "/gfx/backgrounds/minibacks", "/gfx/backgrounds/walps", "/gfx/gallery/small", "/gfx/garden", "/gfx/mouse",
                            "/gfx/particles", "/gfx/gui", "/gfx/gui/powerups", "/gfx/gui/powerups/small"}) {
        std::filesystem::create_directories(out + sub, error);
        if (error) {
            std::fprintf(stderr, "art: can't create %s%s: %s\n", out.c_str(), sub,
                         error.message().c_str());
            return 1;
        }
    }
    // ok is combined with &= rather than a short-circuiting &&, so every writer runs even after an
    // earlier one fails and one bad picture doesn't stop the rest.
    bool ok = art::WriteBallSheets(out);
    ok &= art::WriteBoardImages(out);
    ok &= art::WriteBackgrounds(out);
    ok &= art::WriteCursor(out);
    ok &= art::WriteParticles(out);
    ok &= art::WriteWidgetImages(out);
    ok &= art::WriteTitleImages(out);
    ok &= art::WriteMapImages(out);
    ok &= art::WritePowerupImages(out);
    ok &= art::WriteGalleryPictures(out);
    ok &= art::WriteJigsawBorders(out);
    ok &= art::WriteGardenImages(out);
    // The icon is written to the path exactly as given, not under the data folder.
    if (argc == 3) {
        ok &= art::WriteIcon(argv[2]);
    }
    if (!ok) {
        std::fprintf(stderr, "art: some pictures could not be written under %s\n", out.c_str());
        return 1;
    }
    return 0;
}
