#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/screen_fixture.h"
#include "core/context.h"
#include "game/users.h"
#include "gui/button.h"
#include "gui/list_box.h"
#include "gui/root_window.h"
#include "gui/text.h"
#include "gui/window.h"
#include "lumo/level_set.h"
#include "lumo_gui/game.h"
#include "math/rect.h"
#include "render/ifont.h"
#include "render/text_mesh.h"
#include "script/engine.h"
#include "support/memory_vertex_buffer.h"

// What the screens show stays where it belongs: every level's board with the
// frame around it clear of the play screen's panels, a player's name of the
// widest letters inside the panel of every text that shows it, a dialog
// over what it opens over, and every button's label on its button's face.
namespace contenttest {

namespace {

const math::Rect kScreen(0.0f, 0.0f, 800.0f, 600.0f);
// Text keeps this far from a panel's sides: the rim and a margin inside it.
// (A title stands in the band at the panel's top, nearer to its edge.)
constexpr float kPanelMargin = 20.0f;

bool Overlap(const math::Rect& a, const math::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Within(const math::Rect& inner, const math::Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Describe(const math::Rect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

math::Rect InsetSides(const math::Rect& r, float by) {
    return math::Rect(r.left + by, r.top, r.right - by, r.bottom);
}

// The letters a player can type into a name, as the game's single-byte text
// holds them: the Latin letters of Windows-1252.
bool IsLetter(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        return true;
    }
    switch (c) {
        case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
        case 0xAA: case 0xB5: case 0xBA:
            return true;
        default:
            return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

// A name of `length` of the font's widest letter.
std::string WidestName(render::IFont& font, size_t length) {
    char widest = 'W';
    float width = 0.0f;
    for (int c = 0; c < 256; ++c) {
        const std::string letter(1, static_cast<char>(c));
        if (IsLetter(static_cast<unsigned char>(c)) && font.GetTextWidth(letter) > width) {
            width = font.GetTextWidth(letter);
            widest = static_cast<char>(c);
        }
    }
    return std::string(length, widest);
}

class ScreenFitTest : public ScreenTest {
protected:
    void NewPlayer(const std::string& name, const std::map<std::string, std::string>& options) {
        for (const std::string& known : game::Users::Instance()->GetNames()) {
            game::Users::Instance()->Delete(known);
        }
        AddPlayer(name, options);
    }

    // The font of the text window at the path; null when it has none.
    render::IFont* FontOf(const std::string& path) {
        const auto* text = dynamic_cast<const gui::Text*>(&At(path));
        return text != nullptr ? text->font.get() : nullptr;
    }
};

// The frame around a board: the board's own cells that exist, and the
// one-cell ring the level view draws around them.
math::Rect FrameAround(const lumo::Game& game) {
    const auto& cells = game.board.cells;
    int32_t left = cells.width, top = cells.height, right = -1, bottom = -1;
    for (int32_t x = 0; x < cells.width; ++x) {
        for (int32_t y = 0; y < cells.height; ++y) {
            if (cells.At(x, y).exists) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    const math::Rect& at = game.GetRect();
    const float w = game.board.cell_width;
    const float h = game.board.cell_height;
    return math::Rect(at.left + static_cast<float>(left - 1) * w,
                      at.top + static_cast<float>(top - 1) * h,
                      at.left + static_cast<float>(right + 2) * w,
                      at.top + static_cast<float>(bottom + 2) * h);
}

// The rounded box a button's picture is painted as, in the picture's own
// pixels, as the art tool paints it. A long picture (Button() in
// tools/art/widget_art.cpp) keeps 3 px clear at each side and room for its
// shadow below: its box stands 2 px below the top, 7 px less tall than the
// picture, and its ends are rounded with a radius of 0.42 of the box's
// height. A square picture is painted round, 4 px in from its sides; the
// round ones that carry a label, the map's level markers (WriteMarkers() in
// tools/art/map_art.cpp), stand 3 px below the top.
struct RoundedBox {
    math::Rect box;
    float corner;
};

RoundedBox PaintedBox(const math::Vector2& size) {
    if (size.x == size.y) {
        const float diameter = size.x - 8.0f;
        return {math::Rect(4.0f, 3.0f, 4.0f + diameter, 3.0f + diameter), diameter / 2.0f};
    }
    const float height = size.y - 7.0f;
    return {math::Rect(3.0f, 2.0f, size.x - 3.0f, 2.0f + height), 0.42f * height};
}

// Whether letters lie on the box clear of its rounded ends: on a long box
// between them, where its top and bottom run straight; a round box has no
// straight run, and letters on it keep inside its circle.
bool ClearOfTheRoundedEnds(const math::Rect& letters, const RoundedBox& face) {
    const math::Rect& box = face.box;
    if (box.Width() > 2.0f * face.corner) {
        return Within(letters, math::Rect(box.left + face.corner, box.top, box.right - face.corner,
                                          box.bottom));
    }
    const float x = 0.5f * (box.left + box.right);
    const float y = 0.5f * (box.top + box.bottom);
    const float dx = std::max(std::fabs(letters.left - x), std::fabs(letters.right - x));
    const float dy = std::max(std::fabs(letters.top - y), std::fabs(letters.bottom - y));
    return std::hypot(dx, dy) <= face.corner;
}

const math::Rect kNothing(INFINITY, INFINITY, -INFINITY, -INFINITY);

// The smallest rectangle that holds both.
math::Rect Covering(const math::Rect& a, const math::Rect& b) {
    return math::Rect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                      std::max(a.bottom, b.bottom));
}

// Where a button draws its label's letters in its normal state, in its own
// pixels: the quads of its caption as the font laid them out. A space's
// quad is empty and takes no room; a label of no letters, or one its style
// gives no font to draw in, gives an inverted rectangle.
math::Rect LettersOf(const gui::Button& button) {
    math::Rect letters = kNothing;
    const core::ptr<render::TextMesh>& caption = button.caption_meshes[gui::Button::Default];
    const auto* quads =
        caption ? dynamic_cast<const testsupport::MemoryVertexBuffer*>(caption->vertices) : nullptr;
    if (quads == nullptr) {
        ADD_FAILURE() << button.name << ": its label is drawn in no font";
        return letters;
    }
    for (int32_t first = 0; first + 6 <= quads->count; first += 6) {
        math::Rect quad = kNothing;
        for (int32_t i = first; i < first + 6; ++i) {
            const math::Vector3& p = quads->vertices[i].position;
            quad = Covering(quad, math::Rect(p.x, p.y, p.x, p.y));
        }
        if (quad.Width() > 0.0f && quad.Height() > 0.0f) {
            letters = Covering(letters, quad);
        }
    }
    const math::Vector2& at = button.caption_offsets[gui::Button::Default];
    return letters.Offset(at.x, at.y);
}

// Every button with a label in the window's tree, with its path.
void CollectLabelledButtons(const gui::Window& window, const std::string& path,
                            std::vector<std::pair<std::string, const gui::Button*>>& found) {
    for (const core::ptr<gui::Window>& child : window.children.GetEntries()) {
        const std::string at = path.empty() ? child->name : path + "/" + child->name;
        const auto* button = dynamic_cast<const gui::Button*>(child.get());
        if (button != nullptr && button->has_caption) {
            found.emplace_back(at, button);
        }
        CollectLabelledButtons(*child, at, found);
    }
}

// Each level of the set, as the play screen shows it, has its board and the
// frame around it on the screen and under none of the panels: the plaques,
// the time panel, the pause button, the power-ups, the figures. (The
// background and the dialogs cover the whole screen and are left out.)
TEST_F(ScreenFitTest, EveryLevelsBoardAndItsFrameLieClearOfThePanels) {
    const uint32_t levels = lumo::LevelSet::Instance()->GetLevelCount();
    ASSERT_GT(levels, 0u);
    for (uint32_t index = 0; index < levels; ++index) {
        SCOPED_TRACE("level " + std::to_string(index + 1));
        NewPlayer("Mara", {{"max_level", std::to_string(index)}});
        core::Context::Instance()->Set("custom_play", core::Value(std::string("0")));
        // The board takes its level as it is made; no frame needs to run.
        Show("data/gui/game.xml", 0);
        const auto& game = dynamic_cast<const lumo::Game&>(At("board"));
        ASSERT_EQ(index, game.level_index);
        const math::Rect frame = FrameAround(game);
        EXPECT_TRUE(Within(frame, kScreen)) << "off the screen: " << Describe(frame);
        int panels = 0;
        for (const core::ptr<gui::Window>& window :
             gui::RootWindow::Instance()->children.GetEntries()) {
            const math::Rect& r = window->GetRect();
            if (window.get() == &game || r.Width() <= 0.0f || r.Height() <= 0.0f ||
                Within(kScreen, r)) {
                continue;
            }
            ++panels;
            EXPECT_FALSE(Overlap(frame, r)) << "under " << window->name << " " << Describe(r)
                                            << ": " << Describe(frame);
        }
        EXPECT_GT(panels, 0) << "no panel found to check against";
    }
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// A name of 16 of the widest letter, the longest the name box takes, stays
// inside the panel of each text that shows it: the main menu's welcome, the
// delete question and the line that says who plays; and inside the name
// box and the list. A name of ten letters still has the welcome's large
// line, as long as it fits.
TEST_F(ScreenFitTest, TheLongestNameOfTheWidestLetterFitsWhereverItShows) {
    struct Case {
        const char* what;
        const char* text;   // the window that shows the name
        const char* panel;  // its panel, beside it in the same container
        size_t letters;
        const char* code;  // what brings the name up, with the name as $name
    };
    const Case cases[] = {
        {"the welcome", "menu/welcome_long", "menu/panel", 16, "menu_greet"},
        {"the welcome of a shorter name", "menu/welcome", "menu/panel", 10, "menu_greet"},
        {"the delete question", "players/confirm/question", "players/confirm/panel", 16,
         "players_open; players_delete"},
        {"who plays", "players/message", "players/panel", 16,
         "players_open; players_choose_by_name($name)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show("data/gui/main.xml", 1);
        render::IFont* font = FontOf(c.text);
        ASSERT_NE(nullptr, font) << c.text;
        const std::string name = WidestName(*font, c.letters);
        NewPlayer(name, {});
        Show("data/gui/main.xml", 1);
        script::Engine::Instance()->SetGlobal("$name", script::Engine::Instance()->NewString(name));
        Eval(c.code);
        Frame();
        const gui::Window& text = At(c.text);
        EXPECT_NE(std::string::npos, TextAt(c.text).find(name)) << TextAt(c.text);
        const math::Rect room = InsetSides(At(c.panel).GetRect(), kPanelMargin);
        EXPECT_TRUE(Within(text.GetRect(), room))
            << Describe(text.GetRect()) << " leaves " << Describe(room);
    }

    Eval("players_open");
    const auto& box = dynamic_cast<const gui::Text&>(At("players/name"));
    const std::string typed = WidestName(*box.font, 16);
    EXPECT_LE(box.font->GetTextWidth(typed), box.anchor_rect.Width()) << "the name box";
    const auto& list = dynamic_cast<const gui::ListBox&>(At("players/list"));
    EXPECT_LE(list.font->GetTextWidth(WidestName(*list.font, 16)), list.GetRect().Width())
        << "the players' list";
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// The options and the extras of the main menu cover what they open over:
// whatever shows under one, but the screen-wide backdrop, lies wholly under
// its panel or clear of it, so that no edge of it shows around the dialog.
// Closed, each gives the menu back.
TEST_F(ScreenFitTest, TheMainMenusDialogsCoverWhatTheyOpenOver) {
    struct Case {
        const char* dialog;
        const char* open;
        const char* close;
    };
    const Case cases[] = {
        {"options", "options_open", "options_close"},
        {"extras", "extras_open", "menu_escape"},
    };
    NewPlayer("Mara", {{"max_level", "23"}, {"finished", "1"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        Show("data/gui/main.xml", 1);
        Eval(c.open);
        Frame();
        ASSERT_TRUE(At(c.dialog).visible);
        const math::Rect& panel = At(std::string(c.dialog) + "/panel").GetRect();
        for (const core::ptr<gui::Window>& window :
             gui::RootWindow::Instance()->children.GetEntries()) {
            const math::Rect& r = window->GetRect();
            if (window->name == c.dialog || !window->visible || Within(kScreen, r)) {
                continue;
            }
            EXPECT_TRUE(!Overlap(r, panel) || Within(r, panel))
                << window->name << " " << Describe(r) << " shows around the panel "
                << Describe(panel);
        }
        Eval(c.close);
        Frame();
        EXPECT_FALSE(At(c.dialog).visible);
        EXPECT_TRUE(At("menu").visible) << "the menu did not come back";
    }
    EXPECT_EQ(std::vector<std::string>{}, Complaints());
}

// On every screen, its dialogs included, each button's label, in its font
// and language, stands on its button clear of the rounded ends of the
// button's picture: letters that run onto a rounded rim read as squeezed
// into a button too small for them.
TEST_F(ScreenFitTest, EveryButtonsLabelStandsClearOfTheRoundedEnds) {
    NewPlayer("Mara", {});
    size_t labels = 0;
    for (const std::string& file : ScreenFiles()) {
        Show(file, 0);
        std::vector<std::pair<std::string, const gui::Button*>> buttons;
        CollectLabelledButtons(*gui::RootWindow::Instance(), "", buttons);
        for (const auto& [path, button] : buttons) {
            const math::Rect letters = LettersOf(*button);
            if (letters.left > letters.right) {
                continue;
            }
            ++labels;
            const math::Rect& rect = button->GetRect();
            const RoundedBox face = PaintedBox(math::Vector2(rect.Width(), rect.Height()));
            EXPECT_TRUE(ClearOfTheRoundedEnds(letters, face))
                << file << ": " << path << " \"" << button->caption << "\" has its letters at "
                << Describe(letters) << " on a box " << Describe(face.box)
                << " whose ends are rounded " << face.corner << " px";
        }
    }
    EXPECT_GT(labels, 0u) << "no labelled button found";
}

}  // namespace

}  // namespace contenttest
