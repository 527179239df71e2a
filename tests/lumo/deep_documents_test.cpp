/*
 * Checks that each XML loader of the game, given a file nested 100000 elements deep, fails through
 * the shared parse and logs its own prefix with the parser's message. Each case writes its
 * document under a new name into a temporary directory made the working folder, runs the loader
 * while a LogCapture collects the log, and looks for a line starting with the case's prefix and
 * holding " : Error parsing Element.". The XML document cache and the Localization singleton are
 * destroyed at the end so later tests do not see what these loads left in them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "effects/effect.h"
#include "effects/sprite.h"
#include "i18n/localization.h"
#include "io/file.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "lumo/level_set.h"
#include "lumo/powerup_table.h"
#include "render/font_bmf.h"
#include "render/frame_animation.h"
#include "render/keyframe_animation.h"
#include "render/tile_map.h"
#include "render/tiled_image.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace {

// Far deeper than the parser or the loaders' own recursion could take.
std::string Deep(const std::string& root) {
    // The root is opened, then 100000 <effect> elements follow and none is ever closed.
    std::string text = "<" + root + ">";
    for (int i = 0; i < 100000; ++i) {
        text += "<effect>";
    }
    return text;
}

// The caller wraps the new stream in a core::ptr; it serves the loaders that take a stream rather
// than a file name.
io::IStream* Open(const std::string& name) {
    return new io::File(name, io::File::kRead);
}

// A document's root element name, the prefix its loader's error line must start with, and the call
// that loads the named file.
struct LoaderCase {
    const char* root;
    const char* prefix;
    std::function<void(const std::string&)> load;
};

// Every XML reader of the game refuses such a file through the shared
// parse and reports it in its own words, under the sanitizers too.
TEST(DeepDocuments, EveryLoaderReportsTheRefusalInItsOwnWords) {
    // The two animation cases share root and prefix; one loads by file name, the other from an
    // opened stream.
    const LoaderCase cases[] = {
        {"sprite", "Error loading sprite: ", [](const std::string& name) { game::Sprite{name}; }},
        {"effect", "Error loading effect: ",
         [](const std::string& name) { effects::Effect::FromFile(name); }},
        {"tilemap",
         "Error loading tilemap: ", [](const std::string& name) { render::TileMap{name}; }},
        {"atlas",
         "Error loading atlas: ", [](const std::string& name) { render::TiledImage{name}; }},
        {"animation", "Error loading animation: ",
         [](const std::string& name) { render::FrameAnimation{name}; }},
        {"animation", "Error loading animation: ",
         [](const std::string& name) {
             render::KeyframeAnimation{core::ptr<io::IStream>(Open(name))};
         }},
        {"font", "Error loading font: ",
         [](const std::string& name) { render::FontBMF{core::ptr<io::IStream>(Open(name))}; }},
        {"levelset",
         "Error loading levelset: ", [](const std::string& name) { lumo::LevelSet().Load(name); }},
        {"powerups", "Error loading powerup table: ",
         [](const std::string& name) { lumo::PowerupTable::Instance()->Load(name); }},
        {"language", "Error loading gui: ",
         [](const std::string& name) { core::Localization::Instance()->Load(name); }},
    };
    testsupport::TempDir dir;
    testsupport::WorkingFolder here(dir.Path());
    int file = 0;
    for (const LoaderCase& c : cases) {
        // Each case writes and loads a file of its own.
        const std::string name = "deep" + std::to_string(++file) + ".xml";
        dir.Write(name, Deep(c.root));
        // A new capture per case, so a line logged by an earlier loader cannot satisfy this case's
        // check.
        testsupport::LogCapture log;
        c.load(name);
        bool reported = false;
        for (const std::string& line : log.Lines()) {
            // rfind with position 0 only matches the prefix at the very start of the line.
            reported = reported || (line.rfind(c.prefix, 0) == 0 &&
                                    line.find(" : Error parsing Element.") != std::string::npos);
        }
        EXPECT_TRUE(reported) << c.prefix;
    }
    io::XmlDocumentCache::Destroy();
    core::Localization::Destroy();
}

}  // namespace
