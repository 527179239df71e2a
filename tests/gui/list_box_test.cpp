#include "gui/list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_summary.h"
#include "render/font_manager.h"
#include "render/ifont.h"
#include "render/text_mesh.h"
#include "script/engine.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::ListBox;
using Strings = std::vector<std::string>;

class ListBoxTest : public WidgetTest {
protected:
    ListBoxTest() {
        ListBox::Register();
        script::Engine::Instance()->Eval("$changes = []");
    }

    // A list at (100, 100), 200 x 100, with lines 20 high, filled from code
    // as the game fills its lists.
    ListBox& ShowList(const std::string& attributes, const Strings& lines) {
        Show("<gui><listbox id='list' x='100' y='100' w='200' h='100' font='sans_20.xml' " +
             attributes +
             "><handlers><handler name='on_change'>$changes.push($value)</handler></handlers>"
             "</listbox></gui>");
        ListBox& list = Find<ListBox>("list");
        for (const std::string& line : lines) {
            list.AddItem(line);
        }
        return list;
    }

    // The list's own drawing, without the root's.
    Strings DrawnList(ListBox& list) {
        device_.calls.clear();
        list.Draw();
        return device_.calls;
    }

    // Every line's two renderings by the line's text and "+" for the
    // highlighted one.
    MeshNames Names(const ListBox& list) {
        MeshNames names;
        for (const ListBox::Item& item : list.items) {
            names.Name(item.normal.get(), item.text);
            names.Name(item.selected.get(), item.text + "+");
        }
        return names;
    }
};

TEST_F(ListBoxTest, AReleaseSelectsTheLineAtItsHeightAndRunsOnChange) {
    ListBox& list = ShowList("size='20'", {"alpha", "beta", "gamma"});
    struct Step {
        int32_t y;
        int32_t selected;
        const char* changes;
    };
    const Step steps[] = {
        // The top edge belongs to no line; each line owns its bottom edge.
        {100, -1, "[]"},
        {120, 0, "[\"alpha\"]"},
        {121, 1, "[\"alpha\", \"beta\"]"},
        // Below the last line: nothing, the selection stays.
        {170, 1, "[\"alpha\", \"beta\"]"},
        {150, 2, "[\"alpha\", \"beta\", \"gamma\"]"},
        // The selected line clicked again runs the handler again.
        {145, 2, "[\"alpha\", \"beta\", \"gamma\", \"gamma\"]"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.y);
        Click(150, step.y);
        EXPECT_EQ(list.selected_line, step.selected);
        EXPECT_EQ(Global("$changes"), step.changes);
    }
    // Any button selects.
    MoveTo(150, 105);
    Press(1);
    Release(1);
    EXPECT_EQ(list.selected_line, 0);
}

TEST_F(ListBoxTest, TheSelectedLineHasABarAndTheHoveredOneTheHighlight) {
    ListBox& list = ShowList("size='20' color='c9cfdf' sel_color='ffd36e' mark_color='1e7d78'",
                             {"alpha", "beta", "gamma", "delta", "epsilon", "zeta"});
    const MeshNames names = Names(list);
    Click(150, 110);
    MoveTo(150, 130);
    // Every line is drawn, also those past the bottom, which the clipping cuts.
    EXPECT_EQ(names.Summary(DrawnList(list)),
              Strings({"at 100 100", "bar 0 0 200 20", "text alpha+", "at 100 120", "text beta+",
                       "at 100 140", "text gamma", "at 100 160", "text delta", "at 100 180",
                       "text epsilon", "at 100 200", "text zeta"}));
    EXPECT_EQ(CallsStartingWith(DrawnList(list), "SetClipRect"),
              Strings({"SetClipRect 100 100 300 200"}));
    EXPECT_EQ(CallsStartingWith(DrawnList(list), "FillRect"),
              Strings({"FillRect 0 0 200 20 0.117647 0.490196 0.470588 1"}));

    // The selected line under the pointer keeps its bar.
    MoveTo(150, 115);
    EXPECT_EQ(names.Summary(DrawnList(list))[2], "text alpha+");
    // Leaving takes the highlight away; so does emptying the list, until
    // the pointer moves again.
    MoveTo(150, 130);
    MoveTo(50, 50);
    EXPECT_EQ(list.hover_line, -1);
    MoveTo(150, 130);
    list.Clear();
    list.AddItem("alpha");
    list.AddItem("beta");
    EXPECT_EQ(Names(list).Summary(DrawnList(list)),
              Strings({"at 100 100", "text alpha", "at 100 120", "text beta"}));
}

TEST_F(ListBoxTest, SelectingAndRemovingByCodeRunNoHandler) {
    ListBox& list = ShowList("size='20'", {"alpha", "beta", "beta", "gamma"});
    list.SelectText("beta");
    EXPECT_EQ(list.selected_line, 1);
    list.SelectText("nobody");
    EXPECT_EQ(list.selected_line, 1);
    list.RemoveSelected();
    list.RemoveText("gamma");
    list.RemoveAt(7);
    list.RemoveText("nobody");
    Strings left;
    for (const ListBox::Item& item : list.items) {
        left.push_back(item.text);
    }
    EXPECT_EQ(left, Strings({"alpha", "beta"}));
    EXPECT_EQ(list.selected_line, 1);
    EXPECT_EQ(Global("$changes"), "[]");
}

TEST_F(ListBoxTest, TheLooksComeFromTheElementOrTheStatedDefaults) {
    const core::ptr<render::IFont> sans = render::FontManager::Instance()->Get("sans_20.xml");
    Show("<gui><listbox id='bare' x='0' y='0' w='100' h='100'/></gui>");
    const ListBox& bare = Find<ListBox>("bare");
    EXPECT_EQ(bare.font.get(), sans.get());
    EXPECT_EQ(bare.size, sans->GetLineHeight());
    EXPECT_EQ(bare.color.a, 0.0f);
    EXPECT_EQ(bare.sel_color.a, 0.0f);
    EXPECT_EQ(bare.mark_color.ToHex(), "ad64b0ff");
    EXPECT_TRUE(bare.enabled);
    EXPECT_TRUE(bare.clip);

    // A font that does not load: a line of the log, and nothing drawn.
    Show(
        "<gui><listbox id='broken' x='0' y='0' w='100' h='100' size='20' font='nosuch.xml'/>"
        "</gui>");
    ListBox& broken = Find<ListBox>("broken");
    broken.AddItem("alpha");
    Click(50, 10);
    EXPECT_EQ(broken.selected_line, 0);
    EXPECT_TRUE(DrawnList(broken).empty());
    EXPECT_EQ(LinesStartingWith("ListBox #broken: font nosuch.xml did not load").size(), 1u);
}

TEST_F(ListBoxTest, ALineHeightOfZeroOrLessSelectsNothing) {
    for (const char* size : {"0", "-20", "abc"}) {
        SCOPED_TRACE(size);
        ListBox& list = ShowList(std::string("size='") + size + "'", {"alpha", "beta"});
        Click(150, 150);
        MoveTo(150, 180);
        EXPECT_EQ(list.selected_line, -1);
        EXPECT_EQ(list.hover_line, -1);
        EXPECT_EQ(Global("$changes"), "[]");
    }
}

}  // namespace
}  // namespace guitest
