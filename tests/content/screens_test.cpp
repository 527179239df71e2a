#include <gmock/gmock.h>
#include <tinyxml.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/screen_fixture.h"
#include "game/users.h"
#include "game/users_file.h"
#include "gui/root_window.h"
#include "gui/window.h"
#include "gui/window_factory.h"
#include "io/file.h"
#include "io/name_list.h"
#include "lumo/level.h"
#include "lumo/level_set.h"
#include "lumo/powerup_table.h"
#include "script/engine.h"

namespace contenttest {

namespace {

namespace fs = std::filesystem;

using testing::IsEmpty;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every element of a document, parents before their children.
void ForEachElement(const TiXmlElement* element,
                    const std::function<void(const TiXmlElement&)>& visit) {
    visit(*element);
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        ForEachElement(child, visit);
    }
}

struct Document {
    explicit Document(const std::string& file) : xml(file) {
        EXPECT_TRUE(xml.LoadFile()) << file << ": " << xml.ErrorDesc();
    }
    const TiXmlElement* Root() const { return xml.RootElement(); }
    TiXmlDocument xml;
};

// The English messages by key.
std::map<std::string, std::string> Messages() {
    std::map<std::string, std::string> messages;
    const Document document("data/i18n/en.xml");
    ForEachElement(document.Root(), [&](const TiXmlElement& entry) {
        if (entry.Attribute("key") && entry.Attribute("msg")) {
            messages[entry.Attribute("key")] = entry.Attribute("msg");
        }
    });
    return messages;
}

std::vector<std::string> ScriptFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator("data/scripts")) {
        files.push_back(entry.path().string());
    }
    return files;
}

// The handler code of a screen file, with where it stands.
std::vector<std::pair<std::string, std::string>> HandlersOf(const std::string& file) {
    std::vector<std::pair<std::string, std::string>> handlers;
    const Document document(file);
    ForEachElement(document.Root(), [&](const TiXmlElement& element) {
        if (element.ValueStr() != "handler") {
            return;
        }
        const char* code = element.Attribute("code");
        const std::string text = code ? code : element.GetText() ? element.GetText() : "";
        handlers.emplace_back(file + " " + element.Attribute("name"), text);
    });
    return handlers;
}

// Message keys that script code passes as written: localize('key'),
// message('key', ...) and the players' dialog's players_say('key').
std::set<std::string> KeysNamedIn(const std::string& code) {
    static const std::regex call(R"((?:localize|message|players_say)\('([A-Za-z0-9_]+)')");
    std::set<std::string> keys;
    for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
        keys.insert((*it)[1]);
    }
    return keys;
}

// Which tags name a window: the factory is asked to build a bare element of
// the tag once.
bool IsWindowTag(const std::string& tag) {
    static std::map<std::string, bool> known;
    const auto found = known.find(tag);
    if (found != known.end()) {
        return found->second;
    }
    TiXmlElement bare(tag);
    return known[tag] = static_cast<bool>(gui::WindowFactory::Instance()->Create(&bare));
}

// The elements inside a window element that are not windows themselves.
const std::set<std::string> kWindowParts = {"handlers", "states", "on_create_animation", "tooltip",
                                            "disabled_tooltip"};

class ScreensTest : public ScreenTest {
protected:
    // Loaded as a screen switch loads it and shown for a few frames, each
    // file builds its windows and runs its scripts without a complaint in the
    // log, other than the lines `said` expects of it, and without asking for
    // a file that is not there.
    void ExpectEveryScreenRunsWithoutAComplaint(
        const std::vector<std::string>& files,
        const std::map<std::string, std::vector<std::string>>& said = {}) {
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            const size_t first_line = log_.Lines().size();
            Show(file);
            EXPECT_FALSE(gui::RootWindow::Instance()->children.IsEmpty()) << "no window";
            const auto expected = said.find(file);
            EXPECT_EQ(Complaints(first_line),
                      expected == said.end() ? std::vector<std::string>() : expected->second);
            EXPECT_THAT(MissingLoads(), IsEmpty());
        }
    }
};

// Every screen file, for the selected player.
TEST_F(ScreensTest, EveryScreenLoadsAndRunsWithoutAComplaint) {
    const std::vector<std::string> files = ScreenFiles();
    for (const char* screen :
         {"data/gui/splash/splash1.xml", "data/gui/logo.xml", "data/gui/logo_not_loaded.xml",
          "data/gui/logo_loaded.xml", "data/gui/load.xml", "data/gui/load_nl.xml",
          "data/gui/main.xml", "data/gui/map2.xml", "data/gui/game.xml"}) {
        EXPECT_THAT(files, testing::Contains(screen));
    }
    // As in the game, where the menu lets nobody past without a profile.
    AddPlayer("Mara", {});
    ExpectEveryScreenRunsWithoutAComplaint(files);
}

// A users.dat whose stored selection names none of its players starts the
// game with players listed and none selected; every screen, however it is
// reached, runs as it does for a player who has no progress yet; the play
// screen says that nothing won there is kept.
TEST_F(ScreensTest, EveryScreenRunsWithPlayersListedAndNoneSelected) {
    game::UsersFile players;
    players.generation = 2;
    players.users = {core::ptr<game::User>(new game::User("Mara")),
                     core::ptr<game::User>(new game::User("Bert"))};
    players.selected_name = "Zed";
    game::WriteUsersFile(
        core::ptr<io::IStream>(new io::File(home_.File("users.dat"), io::File::kWrite)), players);
    game::Users::Destroy();
    game::Users::SetPath(home_.File("users.dat"));
    ASSERT_FALSE(game::Users::Instance()->GetSelected());
    ExpectEveryScreenRunsWithoutAComplaint(
        ScreenFiles(),
        {{"data/gui/game.xml",
          {"Game: no user is selected, the level's tokens and progress are not kept"}}});
    EXPECT_FALSE(game::Users::Instance()->GetSelected());
}

// A screen left open logs only what its events make: a script that looks a
// window up by its path every frame, which the engine logs, would fill the
// log within the hour. A case a screen, so that each stays short on a busy
// machine and the screens run side by side.
class ScreenLeftOpenTest : public ScreensTest, public testing::WithParamInterface<std::string> {};

TEST_P(ScreenLeftOpenTest, KeepsTheLogQuiet) {
    AddPlayer("Mara", {});
    Show(GetParam());
    const size_t first_line = log_.Lines().size();
    for (int frame = 0; frame < 300; ++frame) {
        Frame();
    }
    EXPECT_LE(log_.Lines().size() - first_line, 10u);
}

// Listed before any test runs, from the repository the tests read; with no
// screens there, gtest fails the suite for generating no tests, and every
// test of the fixture names the folder it found no data in.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLeftOpenTest, testing::ValuesIn(ScreenFiles()),
                         [](const testing::TestParamInfo<std::string>& screen) {
                             std::string name = screen.param.substr(std::string("data/gui/").size());
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Each picture, font, style, message, included file and window type that a
// screen file names is there.
TEST_F(ScreensTest, EverythingAScreenNamesExists) {
    const std::map<std::string, std::string> messages = Messages();
    std::set<std::string> styles;
    for (const std::string& file : ScreenFiles()) {
        SCOPED_TRACE(file);
        const Document document(file);
        ASSERT_NE(document.Root(), nullptr);
        EXPECT_EQ(document.Root()->ValueStr(), "gui");
        ForEachElement(document.Root(), [&](const TiXmlElement& element) {
            const std::string tag = element.ValueStr();
            if (tag == "gui" || tag == "container") {
                for (const TiXmlElement* child = element.FirstChildElement(); child != nullptr;
                     child = child->NextSiblingElement()) {
                    if (!kWindowParts.count(child->ValueStr())) {
                        EXPECT_TRUE(IsWindowTag(child->ValueStr()))
                            << "<" << child->ValueStr() << ">";
                    }
                }
            }
            for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
                 attribute = attribute->Next()) {
                const std::string name = attribute->Name();
                const std::string value = attribute->Value();
                if (EndsWith(value, ".png") || name == "filename") {
                    EXPECT_TRUE(fs::is_regular_file(value)) << name << "=" << value;
                } else if (name == "font") {
                    EXPECT_TRUE(fs::is_regular_file("data/fonts/" + value)) << value;
                } else if (name == "style") {
                    styles.insert(value);
                } else if (name == "text" && tag != "handler") {
                    EXPECT_TRUE(messages.count(value)) << "message " << value;
                }
            }
        });
    }
    for (const std::string& style : styles) {
        SCOPED_TRACE(style);
        const Document document(style);
        ASSERT_NE(document.Root(), nullptr);
        EXPECT_EQ(document.Root()->ValueStr(), "style");
        EXPECT_NE(document.Root()->FirstChildElement("size"), nullptr);
        ForEachElement(document.Root(), [&](const TiXmlElement& element) {
            if (const char* texture = element.Attribute("texture")) {
                EXPECT_TRUE(fs::is_regular_file(texture)) << texture;
            }
        });
        const TiXmlElement* font = document.Root()->FirstChildElement("text_font");
        ASSERT_NE(font, nullptr) << "a style without a font leaves its buttons bare";
        EXPECT_TRUE(fs::is_regular_file(std::string("data/fonts/") + font->Attribute("name")));
    }
}

// Handler code and the script files compile, and every function they call
// without a receiver is defined once the scripts are loaded: a misspelt name
// would only fail when a player clicks.
TEST_F(ScreensTest, HandlersAndScriptsCompileAndCallOnlyWhatIsDefined) {
    for (const std::string& script : ScriptFiles()) {
        Eval("require('" + script + "')");
    }
    Eval(R"(
        def quill_undefined_calls(code)
          calls = []
          walk = lambda do |node|
            next unless node.is_a?(Array)
            if %i[send opt_send_without_block].include?(node[0]) && node[1].is_a?(Hash) &&
               (node[1][:flag] & 4) != 0
              calls << node[1][:mid]
            end
            node.each { |item| walk.call(item) }
          end
          walk.call(RubyVM::InstructionSequence.compile(code).to_a)
          calls.uniq.reject { |name| Object.private_method_defined?(name) || Object.method_defined?(name) }
                .join(' ')
        rescue SyntaxError => error
          'does not compile: ' + error.message
        end)");
    std::vector<std::pair<std::string, std::string>> sources;
    for (const std::string& file : ScreenFiles()) {
        for (const auto& handler : HandlersOf(file)) {
            sources.push_back(handler);
        }
    }
    for (const std::string& script : ScriptFiles()) {
        sources.emplace_back(script, ReadFile(script));
    }
    ASSERT_FALSE(sources.empty());
    for (const auto& [where, code] : sources) {
        script::Engine::Instance()->SetGlobal("$quill_code",
                                              script::Engine::Instance()->NewString(code));
        EXPECT_EQ(Eval("quill_undefined_calls($quill_code)"), "") << where;
    }
    EXPECT_THAT(Complaints(), IsEmpty());
}

// Every message the scripts ask for as written is in the table, and every
// message of the table is shown somewhere: by a screen, an effect, a script,
// as a level's number or title, or as a power-up kind's name.
TEST_F(ScreensTest, MessagesAndTheirUsersMatch) {
    const std::map<std::string, std::string> messages = Messages();
    std::set<std::string> used;
    for (const std::string& file : ScreenFiles()) {
        for (const char* tag : {"text", "button", "textbox"}) {
            for (const std::string& key : AttributesIn(file, tag, "text")) {
                used.insert(key);
            }
        }
        for (const auto& handler : HandlersOf(file)) {
            for (const std::string& key : KeysNamedIn(handler.second)) {
                used.insert(key);
            }
        }
    }
    for (const std::string& script : ScriptFiles()) {
        for (const std::string& key : KeysNamedIn(ReadFile(script))) {
            EXPECT_TRUE(messages.count(key)) << script << ": " << key;
            used.insert(key);
        }
    }
    for (const std::string& key : AttributesIn("data/effects/win.xml", "text", "text")) {
        EXPECT_TRUE(messages.count(key)) << "win effect: " << key;
        used.insert(key);
    }
    const lumo::LevelSet* levels = lumo::LevelSet::Instance();
    for (uint32_t index = 0; index < levels->GetLevelCount(); ++index) {
        const std::string number = std::to_string(index + 1);
        ASSERT_TRUE(messages.count("level_number_" + number)) << number;
        ASSERT_TRUE(messages.count("level_title_" + number)) << number;
        EXPECT_EQ(messages.at("level_number_" + number), number);
        EXPECT_EQ(messages.at("level_title_" + number),
                  number + "  " + levels->GetLevel(index)->name);
        used.insert("level_number_" + number);
        used.insert("level_title_" + number);
    }
    // The shop names each power-up kind of the table.
    for (const std::string& kind : lumo::PowerupTable::Instance()->GetNames()) {
        EXPECT_TRUE(messages.count("powerup_" + kind)) << kind;
        used.insert("powerup_" + kind);
    }
    for (const auto& [key, text] : messages) {
        EXPECT_TRUE(used.count(key)) << "unused message " << key << " \"" << text << "\"";
    }
}

// The map has a stone for every level, grouped by the level set's
// episodes, and its script counts the episodes the same way.
TEST_F(ScreensTest, TheMapHasTheShapeOfTheLevelSet) {
    std::vector<int> episodes;
    const Document levels("data/levels.xml");
    int levels_in_set = 0;
    ForEachElement(levels.Root(), [&](const TiXmlElement& element) {
        if (element.ValueStr() == "episode") {
            episodes.push_back(0);
        } else if (element.ValueStr() == "level") {
            ASSERT_FALSE(episodes.empty()) << "a level outside the episodes";
            ++episodes.back();
            ++levels_in_set;
        }
    });
    ASSERT_EQ(static_cast<uint32_t>(levels_in_set), lumo::LevelSet::Instance()->GetLevelCount());

    const Document map("data/gui/map2.xml");
    std::vector<int> stones;
    int first = 1;
    ForEachElement(map.Root(), [&](const TiXmlElement& element) {
        const char* id = element.Attribute("id");
        if (element.ValueStr() != "container" || id == nullptr ||
            std::string(id).rfind("episode_", 0) != 0) {
            return;
        }
        EXPECT_EQ(std::string(id), "episode_" + std::to_string(stones.size() + 1));
        std::vector<std::string> expected, found;
        for (const TiXmlElement* stone = element.FirstChildElement("button"); stone != nullptr;
             stone = stone->NextSiblingElement("button")) {
            found.push_back(stone->Attribute("id"));
        }
        const int count = static_cast<int>(found.size()) / 2;
        for (int level = first; level < first + count; ++level) {
            expected.push_back("level_" + std::to_string(level));
            expected.push_back("done_" + std::to_string(level));
        }
        EXPECT_EQ(found, expected);
        stones.push_back(count);
        first += count;
    });
    EXPECT_EQ(stones, episodes);

    Eval("require('data/scripts/map.rb')");
    std::string counts;
    for (const int count : episodes) {
        counts += (counts.empty() ? "" : ",") + std::to_string(count);
    }
    EXPECT_EQ(Eval("map_episodes.join(',')"), counts);
}

// Each background a level names has its screen file and its picture for
// the preview.
TEST_F(ScreensTest, EveryLevelsBackgroundIsThere) {
    const lumo::LevelSet* levels = lumo::LevelSet::Instance();
    ASSERT_GT(levels->GetLevelCount(), 0u);
    for (uint32_t index = 0; index < levels->GetLevelCount(); ++index) {
        const std::string background =
            levels->GetLevel(index)->options.Get("background").ToString();
        EXPECT_FALSE(background.empty()) << "level " << index + 1;
        EXPECT_TRUE(fs::is_regular_file("data/gui/backgrounds/" + background + ".xml"))
            << background;
        EXPECT_TRUE(fs::is_regular_file("data/gfx/backgrounds/minibacks/" + background + ".png"))
            << background;
    }
    EXPECT_TRUE(fs::is_regular_file("data/gfx/backgrounds/minibacks/01_01.png"));
}

// Each screen switch's preload list names its screen and only files of the
// data: a name that is not there would be loaded, and fail, on every switch.
TEST_F(ScreensTest, PreloadListsNameExistingFiles) {
    const std::map<std::string, std::string> screens = {
        {"main", "main.xml"},     {"map", "map2.xml"},        {"custom", "map.xml"},
        {"game", "game.xml"},     {"jigsaw", "jigsaw.xml"},   {"gallery", "gallery.xml"},
        {"garden", "garden.xml"}, {"garden2", "garden2.xml"}, {"garden3", "garden3.xml"},
        {"shop", "shop.xml"}};
    for (const auto& [name, screen] : screens) {
        const std::string list = "data/preload_" + name;
        SCOPED_TRACE(list);
        const std::string text = ReadFile(list);
        EXPECT_NE(text.find("data/gui/" + screen), std::string::npos) << "the screen itself";
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find('\r'), std::string::npos) << "lines end in a line feed alone";
        // As the switch reads it: an empty line, the one after a final line
        // feed too, names a texture "" that fails to load.
        for (const std::string& name : io::ParseNameList(text)) {
            const std::string path = EndsWith(name, ".ogg") ? "data/sfx/" + name : name;
            EXPECT_TRUE(!name.empty() && fs::is_regular_file(path)) << "\"" << name << "\"";
        }
    }
}

}  // namespace

}  // namespace contenttest
