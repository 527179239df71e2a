// Writes the game's level set, data/levels.xml, from the level catalogue.
// Same bytes on every run: the maps come from geometry, not from chance.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "levels/levelset_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: levels <data folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / "levels.xml";
    std::ofstream out(file, std::ios::binary);
    out << levels::LevelSetXml("Quillmere", levels::Catalogue());
    out.close();
    if (!out) {
        std::fprintf(stderr, "levels: cannot write %s\n", file.string().c_str());
        return 1;
    }
    return 0;
}
