#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/config.h"
#include "core/context.h"
#include "gui/root_window.h"
#include "gui/widget_fixture.h"
#include "lasting_device.h"
#include "lumo/board.h"
#include "lumo/level.h"
#include "lumo_gui/board_edit.h"
#include "render/render.h"
#include "support/loader_folder.h"
#include "support/temp_dir.h"

namespace {

using gui::BoardEdit;
using Strings = std::vector<std::string>;

// The editor at (10, 20) inside a panel at (100, 100): on the screen it
// starts at (110, 120).
constexpr int32_t kBoardLeft = 110;
constexpr int32_t kBoardTop = 120;

class BoardEditTest : public guitest::WidgetTest {
protected:
    BoardEditTest() { BoardEdit::Register(); }

    // An editor keyed "ed" with the attributes and the inside given; by
    // default 3 x 2 cells of 100 x 100 on two layers.
    void ShowEditor(const std::string& attributes =
                        "w='300' h='200' board_w='3' board_h='2'",
                    const std::string& inside = "<layers><layer/><layer/></layers>") {
        Show("<gui><container id='panel' x='100' y='100' w='500' h='400'>"
             "<boardedit id='ed' key='ed' x='10' y='20' " +
             attributes + ">" + inside + "</boardedit></container></gui>");
    }
    BoardEdit& Editor() { return Find<BoardEdit>("panel/ed"); }

    static void Share(const std::string& key, const std::string& text) {
        core::Context::Instance()->Set(key, core::Value(text));
    }
    static std::string Data() { return core::Context::Instance()->Get("ed.data").ToString(); }
    // A layer's rows joined by "/".
    std::string Rows(size_t layer) {
        const BoardEdit& editor = Editor();
        std::string rows;
        for (uint32_t y = 0; y < editor.board_h; ++y) {
            rows += y == 0 ? "" : "/";
            for (uint32_t x = 0; x < editor.board_w; ++x) {
                rows += editor.layers[layer]->board->At(static_cast<int32_t>(x),
                                                        static_cast<int32_t>(y));
            }
        }
        return rows;
    }

    void Over(int32_t x, int32_t y, int32_t cell = 100) {
        MoveTo(kBoardLeft + cell * x + cell / 2, kBoardTop + cell * y + cell / 2);
    }
    // "left X Y", "right X Y", "middle X Y": a press and release over the
    // cell; "drag-left X1 Y1 X2 Y2" (or right): a press over the first
    // cell, moves over every cell up to the last, the release there.
    void Act(const std::string& action, int32_t cell = 100) {
        std::istringstream words(action);
        std::string verb;
        int32_t x = 0;
        int32_t y = 0;
        words >> verb >> x >> y;
        const int32_t button = verb.find("left") != std::string::npos    ? 0
                               : verb.find("right") != std::string::npos ? 1
                                                                          : 2;
        Over(x, y, cell);
        Press(button);
        if (verb.compare(0, 4, "drag") == 0) {
            int32_t to_x = 0;
            int32_t to_y = 0;
            words >> to_x >> to_y;
            while (x != to_x || y != to_y) {
                x += x < to_x ? 1 : x > to_x ? -1 : 0;
                y += y < to_y ? 1 : y > to_y ? -1 : 0;
                Over(x, y, cell);
            }
        }
        Release(button);
    }
};

TEST_F(BoardEditTest, PaintingAndErasingOnTwoLayersWritesTheWholeText) {
    // A text left under the key by an earlier screen is emptied.
    Share("ed.data", "zzzzzz;zzzzzz;");
    ShowEditor();
    EXPECT_EQ("", Data());
    EXPECT_EQ("000/000", Rows(0));
    EXPECT_EQ("000/000", Rows(1));
    struct Step {
        const char* layer;  // null: never set
        const char* brush;
        const char* action;
        const char* data;
    };
    const Step steps[] = {
        {nullptr, "b", "left 1 0", "0b0000;000000;"},
        {"0", "xyz", "left 2 1", "0b000x;000000;"},
        {"0", "c", "left 0 1", "0b0c0x;000000;"},
        {"1", "p", "drag-left 0 0 2 0", "0b0c0x;ppp000;"},
        {"1", "p", "drag-right 1 0 1 1", "0b0c0x;p0p000;"},
        {"0", "q", "right 1 0", "000c0x;p0p000;"},
        {"2", "q", "left 0 0", "000c0x;p0p000;"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        if (step.layer != nullptr) {
            Share("ed.layer", step.layer);
        }
        Share("ed.char", step.brush);
        Act(step.action);
        EXPECT_EQ(step.data, Data());
    }
    // The middle button rewrites the text without changing a cell.
    Share("ed.data", "abc;");
    Share("ed.layer", "0");
    Act("middle 2 1");
    EXPECT_EQ("000c0x;p0p000;", Data());
    EXPECT_EQ(BoardEdit::Default, Editor().state) << "no click state";
}

TEST_F(BoardEditTest, TextsStoredUnderTheKeyAreReadBackIntoTheLayers) {
    ShowEditor();
    struct Case {
        const char* text;
        const char* layer0;
        const char* layer1;
    };
    const Case cases[] = {
        {"ab00cd;000000;", "ab0/0cd", "000/000"},
        {"abc;", "ab0/0cd", "000/000"},  // too short: unchanged
        {"ef00gh;", "ef0/0gh", "000/000"},
        {"ab00cdXYZ;zzzzzz", "ab0/0cd", "zzz/zzz"},
        {"111111;222222;333333;", "111/111", "222/222"},
        {"", "111/111", "222/222"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Share("ed.data", c.text);
        EXPECT_EQ(c.layer0, Rows(0));
        EXPECT_EQ(c.layer1, Rows(1));
    }
}

TEST_F(BoardEditTest, ADragPaintsOnlyWhileTheButtonIsHeldAlsoBackFromOffTheEditor) {
    ShowEditor();
    Share("ed.char", "k");
    Over(0, 0);
    Press();
    EXPECT_TRUE(Editor().captures_mouse);
    // Off the editor and the panel, and back over another cell: the drag
    // goes on while the button is held.
    MoveTo(750, 580);
    Over(2, 1);
    EXPECT_EQ("k0000k;000000;", Data());
    // Released off the editor, the drag ends there: moving back paints
    // nothing, and the mouse goes where it points again.
    MoveTo(750, 580);
    Release();
    EXPECT_EQ(0, Editor().paint_mode);
    EXPECT_FALSE(Editor().captures_mouse);
    EXPECT_FALSE(gui::RootWindow::Instance()->capture_window);
    Over(1, 1);
    Over(1, 0);
    EXPECT_EQ("k0000k;000000;", Data());
}

// A mouse-leave is built with no position, which the editor takes as a point
// of its parent: it ends a drag only where that point lies over a cell, as
// it does for an editor in its parent's top-left corner.
TEST_F(BoardEditTest, AMouseLeaveOverACellEndsTheDrag) {
    struct Case {
        const char* place;
        int32_t left;
        int32_t top;
        int32_t mode_after;
        const char* data_after;
    };
    const Case cases[] = {
        {"x='0' y='0'", 100, 100, 0, "k00000;000000;"},
        {"x='10' y='20'", kBoardLeft, kBoardTop, 1, "kk0000;000000;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        Show(std::string("<gui><container id='panel' x='100' y='100' w='500' h='400'>"
                         "<boardedit id='ed' key='ed' w='300' h='200' board_w='3' board_h='2' ") +
             c.place + "><layers><layer/><layer/></layers></boardedit></container></gui>");
        Share("ed.layer", "0");
        Share("ed.char", "k");
        MoveTo(c.left + 50, c.top + 50);
        Press();
        Editor().OnEvent(gui::InputEvent(gui::InputEvent::MouseLeave));
        EXPECT_EQ(c.mode_after, Editor().paint_mode);
        MoveTo(c.left + 150, c.top + 50);
        EXPECT_EQ(c.data_after, Data());
        Release();
    }
}

TEST_F(BoardEditTest, AnEditorWithoutAKeyWritesTheBareValuesAndReadsNoneBack) {
    Show("<gui><boardedit id='ed' x='0' y='0' w='300' h='200' board_w='3' board_h='2'>"
         "<layers><layer/></layers></boardedit></gui>");
    BoardEdit& editor = Find<BoardEdit>("ed");
    EXPECT_EQ("", editor.key);
    Share(".char", "k");
    Share(".layer", "0");
    MoveTo(150, 50);
    Press();
    Release();
    EXPECT_EQ("0k0000;", core::Context::Instance()->Get(".data").ToString());
    // Nothing links the editor to ".data": a text stored there is not read.
    Share(".data", "abcdef;");
    Frame();
    EXPECT_EQ('k', editor.layers[0]->board->At(1, 0));
    EXPECT_EQ('0', editor.layers[0]->board->At(0, 0));
}

TEST_F(BoardEditTest, BrushesTheTextCannotCarryAreRefusedWithALogLine) {
    ShowEditor();
    struct Case {
        const char* name;
        bool set;
        std::string brush;
    };
    const Case cases[] = {
        {"never set", false, ""},
        {"empty", true, ""},
        {"NUL", true, std::string(1, '\0')},
        {"layer separator", true, ";x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Context::Instance()->Set("ed.char", core::Value());
        if (c.set) {
            Share("ed.char", c.brush);
        }
        const size_t logged = LinesStartingWith("Board editor ed: brush").size();
        Act("drag-left 0 0 2 0");
        // The release over the grid still writes the text, of empty cells.
        EXPECT_EQ(std::string::npos, Data().find_first_not_of("0;"));
        EXPECT_EQ("000/000", Rows(0));
        EXPECT_EQ(logged + 1, LinesStartingWith("Board editor ed: brush").size());
        EXPECT_FALSE(Editor().captures_mouse);
    }
}

TEST_F(BoardEditTest, SizesOutOfRangeOrAWindowWithoutSizeGiveNoCells) {
    struct Case {
        const char* attributes;
        bool logged;
    };
    const Case cases[] = {
        {"w='300' h='200' board_w='0' board_h='2'", true},
        {"w='300' h='200' board_w='3' board_h='0'", true},
        {"w='300' h='200' board_w='257' board_h='2'", true},
        {"w='300' h='200' board_w='4294967295' board_h='4294967295'", true},
        {"w='300' h='200'", true},
        {"board_w='3' board_h='2'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const size_t logged = LinesStartingWith("Board editor ed: size").size();
        ShowEditor(c.attributes);
        EXPECT_EQ(logged + (c.logged ? 1 : 0), LinesStartingWith("Board editor ed: size").size());
        Share("ed.char", "k");
        Act("left 0 0");
        Act("left 1 1");
        // The editor's top-left corner, which a window without size still has.
        MoveTo(kBoardLeft, kBoardTop);
        Press();
        Release();
        EXPECT_EQ("", Data());
        EXPECT_TRUE(guitest::CallsStartingWith(Drawn(), "DrawTile").empty());
    }
    // The largest side is taken.
    ShowEditor("w='256' h='10' board_w='256' board_h='1'");
    EXPECT_EQ(256u, Editor().board_w);
    Share("ed.char", "k");
    Act("left 255 0", 1);
    EXPECT_EQ(std::string(255, '0') + "k;" + std::string(256, '0') + ";", Data());
}

TEST_F(BoardEditTest, EachLayerDrawsTheTilesOfItsCharactersInsetByOne) {
    ShowEditor("w='300' h='200' board_w='3' board_h='2' bgcolor='336699'",
               "<layers><layer><tilemap><tile key='a' color='ff0000'/><tile color='00ff00'/>"
               "<tile key='a' color='0000ff'/></tilemap></layer>"
               "<layer><tilemap><img key='p' color='ffffff'/></tilemap></layer></layers>");
    EXPECT_EQ((Strings{"set tilekey 0, a", "set tilekey 0, 0", "set tilekey 0, a",
                       "set tilekey 1, p"}),
              LinesStartingWith("set tilekey"));
    Share("ed.data", "a00000;p00000;");
    const Strings calls = Drawn();
    const Strings filled = guitest::CallsStartingWith(calls, "FillRect");
    ASSERT_EQ(1u, filled.size());
    EXPECT_EQ(0u, filled[0].find("FillRect 10 20 310 220 0.2 0.4 0.6 1"));
    const std::string blue = " colour 0 0 1 1 plain";
    const std::string green = " colour 0 1 0 1 plain";
    EXPECT_EQ((Strings{"DrawTile 1 1 99 99" + blue, "DrawTile 1 101 99 199" + green,
                       "DrawTile 101 1 199 99" + green, "DrawTile 101 101 199 199" + green,
                       "DrawTile 201 1 299 99" + green, "DrawTile 201 101 299 199" + green,
                       "DrawTile 1 1 99 99 colour 1 1 1 1 plain"}),
              guitest::CallsStartingWith(calls, "DrawTile"));
}

// A board painted in a 22 x 16 editor with the board's three layers: the
// cells, the emitters and the plates.
TEST_F(BoardEditTest, AMapPaintedInTheEditorLaysOutTheSameBoard) {
    constexpr int32_t kWidth = 22;
    constexpr int32_t kHeight = 16;
    constexpr int32_t kCell = 20;
    ShowEditor("w='440' h='320' board_w='22' board_h='16'",
               "<layers><layer/><layer/><layer/></layers>");
    Share("ed.layer", "0");
    Share("ed.char", "1");
    for (int32_t y = 0; y < kHeight; ++y) {
        Act("drag-left 0 " + std::to_string(y) + " 21 " + std::to_string(y), kCell);
    }
    const std::set<std::pair<int32_t, int32_t>> holes = {{0, 0}, {1, 0}, {10, 7}, {21, 15}};
    for (const auto& [x, y] : holes) {
        Act("right " + std::to_string(x) + " " + std::to_string(y), kCell);
    }
    Share("ed.layer", "1");
    Act("drag-left 2 0 19 0", kCell);
    Share("ed.layer", "2");
    Share("ed.char", "2");
    Act("drag-left 5 1 5 14", kCell);
    Share("ed.char", "3");
    Act("left 7 7", kCell);
    Share("ed.char", "1");
    Act("left 8 8", kCell);

    // The board's process-wide templates load on the lasting device, from
    // nothing but the test's folder; its settings live in a folder of their own.
    static testsupport::TempDir settings;
    core::Config::SetPath(settings.File("config.cfg"));
    testsupport::LoadOnlyFrom(dir_.Path());
    render::Render::Instance()->SetImplementation(&lumoguitest::LastingDevice());
    core::ptr<lumo::Level> level(new lumo::Level());
    level->options.Set("map", core::Value(Data()));
    lumo::Board board(kWidth, kHeight);
    board.SetLevel(level);
    render::Render::Instance()->SetImplementation(&device_);

    for (int32_t x = 0; x < kWidth; ++x) {
        for (int32_t y = 0; y < kHeight; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const lumo::BoardCell& cell = board.cells.At(x, y);
            EXPECT_EQ(holes.count({x, y}) == 0, cell.exists);
            EXPECT_EQ(y == 0 && x >= 2 && x <= 19, cell.emitter);
            const int32_t plates = x == 5 && y >= 1 && y <= 14 ? 2
                                   : x == 7 && y == 7          ? 3
                                   : x == 8 && y == 8          ? 1
                                                               : 0;
            EXPECT_EQ(plates, cell.plates);
        }
    }
    EXPECT_EQ(2u * 14 + 3 + 1, board.plates_total);
}

}  // namespace
