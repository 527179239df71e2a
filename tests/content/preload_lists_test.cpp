#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio/sample_cache.h"
#include "content/screen_fixture.h"
#include "gui/style_library.h"
#include "game/user.h"
#include "game/users.h"
#include "lumo/board.h"
#include "lumo/level_set.h"
#include "lumo/level_view_resources.h"
#include "lumo_gui/background_stem.h"
#include "lumo_gui/game.h"
#include "lumo_gui/jigsaw_resources.h"
#include "io/xml_document_cache.h"

namespace contenttest {

namespace {

// The lines of a list file as the switch splits them: at every line feed,
// nothing trimmed.
std::vector<std::string> LinesOf(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    std::vector<std::string> lines(1);
    for (char c : text.str()) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// What the log shows loaded into the XML document cache and the sample
// cache, as the preload lists name them: documents by resource name, samples
// by their name below "data/sfx/". Fonts load their own XML outside the cache.
std::vector<std::string> CachedLoads(const std::vector<std::string>& lines) {
    const std::string load = "LOAD: ";
    const std::string sample = "Loading sample ";
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        if (line.rfind(sample, 0) == 0) {
            names.push_back(line.substr(sample.size()));
        } else if (line.rfind(load, 0) == 0 && EndsWith(line, ".xml") &&
                   line.rfind(load + "data/fonts/", 0) != 0) {
            names.push_back(line.substr(load.size()));
        }
    }
    return names;
}

struct Switch {
    const char* list;
    const char* screen;
    // Shown once on a level of every background, as the play screen wears
    // the level's own.
    bool per_background;
};

// The switches' lists and the screens they lead to.
const Switch kSwitches[] = {
    {"main", "data/gui/main.xml", false},       {"map", "data/gui/map2.xml", false},
    {"custom", "data/gui/map.xml", false},      {"game", "data/gui/game.xml", true},
    {"jigsaw", "data/gui/jigsaw.xml", false},   {"gallery", "data/gui/gallery.xml", false},
    {"garden", "data/gui/garden.xml", false},   {"garden2", "data/gui/garden2.xml", false},
    {"garden3", "data/gui/garden3.xml", false}, {"shop", "data/gui/shop.xml", false},
};

class PreloadListsTest : public ScreenTest {
protected:
    // The documents and samples the screen loads when shown after a switch
    // emptied the caches.
    std::vector<std::string> LoadsOf(const std::string& screen) {
        io::XmlDocumentCache::Instance()->Clear();
        audio::SampleCache::Instance()->Clear();
        // Its styles as the first screen to name them reads them.
        gui::StyleLibrary::Instance()->Clear();
        const size_t first_line = log_.Lines().size();
        Show(screen);
        return CachedLoads({log_.Lines().begin() + first_line, log_.Lines().end()});
    }

    // The player's next level: the first of each background in turn.
    std::vector<std::string> LevelsOfEveryBackground() {
        std::vector<std::string> levels;
        std::set<std::string> backgrounds;
        const lumo::LevelSet* set = lumo::LevelSet::Instance();
        for (uint32_t index = 0; index < set->GetLevelCount(); ++index) {
            if (backgrounds.insert(lumo::BackgroundStem(*set->GetLevel(index)).value_or("")).second) {
                levels.push_back(std::to_string(index));
            }
        }
        return levels;
    }
};

// A switch clears the sample and texture caches, preloads its list, then
// clears the root, which drops the textures again; the XML documents and
// samples stay for the new screen. So each list names exactly the documents
// and samples its screen asks the caches for when it is shown, each once,
// and no picture. The effect templates that the board, the play screen and
// the picture puzzle load once per process and keep, samples included, are
// loaded before: a list naming them would decode those samples again on
// every switch.
TEST_F(PreloadListsTest, EachListNamesWhatItsScreenLoadsAndKeeps) {
    AddPlayer("Mara", {});
    lumo::Board::LoadResources();
    lumo::Game::LoadResources();
    lumo::JigsawResources::Get().Load();
    // The level views' pictures and tile map, though kept for the process
    // too, come with the first map shown; an earlier test may have shown one.
    lumo::LevelViewResources::Get() = lumo::LevelViewResources();
    for (const Switch& row : kSwitches) {
        SCOPED_TRACE(row.list);
        std::set<std::string> loads;
        for (const std::string& level :
             row.per_background ? LevelsOfEveryBackground() : std::vector<std::string>{"0"}) {
            game::Users::Instance()->GetSelected()->GetOptions().Set("max_level", core::Value(level));
            const std::vector<std::string> shown = LoadsOf(row.screen);
            loads.insert(shown.begin(), shown.end());
        }

        std::vector<std::string> listed = LinesOf(std::string("data/preload_") + row.list);
        std::vector<std::string> for_the_texture_cache;
        std::copy_if(listed.begin(), listed.end(), std::back_inserter(for_the_texture_cache),
                     [](const std::string& name) {
                         return !EndsWith(name, ".xml") && !EndsWith(name, ".ogg");
                     });
        EXPECT_THAT(for_the_texture_cache, testing::IsEmpty());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, std::vector<std::string>(loads.begin(), loads.end()));
    }
}

}  // namespace

}  // namespace contenttest
