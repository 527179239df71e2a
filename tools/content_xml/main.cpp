// Writes the sprite, effect and tile-map descriptions into the given data folder.
#include <cstdio>
#include <string>

#include "content_xml/effect_files.h"
#include "content_xml/garden_effects.h"
#include "content_xml/jigsaw_effects.h"
#include "content_xml/sprite_files.h"
#include "content_xml/tile_map_files.h"

// Exactly one argument, the data folder, is accepted; any other count prints the usage and exits
// with 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: content_xml <data folder>\n");
        return 2;
    }
    const std::string out = argv[1];
    bool ok = content::WriteSprites(out);
    // The writers are chained with &= rather than &&, so each one still runs after an earlier one
    // fails, and only the exit code of 1 records it.
    ok &= content::WriteEffects(out);
    ok &= content::WriteJigsawEffects(out);
    ok &= content::WriteGardenEffects(out);
    ok &= content::WriteTileMaps(out);
    if (!ok) {
        std::fprintf(stderr, "content_xml: some files could not be written under %s\n",
                     out.c_str());
        return 1;
    }
    return 0;
}
