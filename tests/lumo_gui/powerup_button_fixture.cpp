/*
 * Sets up the power-up button fixture and gives it helpers. The constructor registers the effects
 * and the button window type, passes every picture the button XML names through Picture, writes a
 * one-kind power-up table into the temporary folder, loads it, and empties the script list
 * $pressed. ShowButton builds the screen, Own fills and starts the shared power-up set at a time,
 * ChargeTo moves that same set on, and EffectsDrawn reads back what the effect layer draws. Own
 * has to come before ChargeTo, because ChargeTo only updates the set that Own filled.
 */
#include "powerup_button_fixture.h"

#include "effects/effect_factory.h"
#include "effects/effect_layer.h"
#include "game/users.h"
#include "lumo/powerup_set.h"
#include "lumo/powerup_table.h"
#include "lumo_gui/powerup_button.h"
#include "script/engine.h"

namespace guitest {

namespace {

// The table has one kind, "remove_row", with two levels priced 1 and 2. The first level's filling
// has one 1200 ms stage and the second's has two.
const char kPowerups[] =
    "<powerups><powerup name='remove_row'>"
    "<level price='1'><filling_time><level time='1200'/></filling_time></level>"
    "<level price='2'><filling_time><level time='1200'/><level time='1200'/></filling_time>"
    "</level></powerup></powerups>";

}  // namespace

PowerupButtonTest::PowerupButtonTest() {
    effects::RegisterEffects();
    gui::PowerupButton::Register();
    // All twelve names are the ones ShowButton puts into its XML: "disabled", "unavailable", and
    // the five level pictures for each of levels 0 and 1.
    for (const char* picture : {"disabled", "unavailable", "back0", "front0", "normal0", "active0",
                                "pressed0", "back1", "front1", "normal1", "active1", "pressed1"}) {
        Picture(std::string("gfx/") + picture + ".png");
    }
    // The file has to exist in the folder before Load reads it by that relative name.
    dir_.Write("powerups.xml", kPowerups);
    lumo::PowerupTable::Instance()->Load("powerups.xml");
    // This starts $pressed empty, so the on_activate and on_click handlers' pushes show only what
    // the current test did.
    script::Engine::Instance()->Eval("$pressed = []");
}

// Clears every singleton the tests touch, root window first, so the next test starts from nothing.
PowerupButtonTest::~PowerupButtonTest() {
    gui::RootWindow::Destroy();
    effects::EffectLayer::Destroy();
    lumo::PowerupSet::Destroy();
    lumo::PowerupTable::Destroy();
    game::Users::Destroy();
}

// For each level the loop adds five pictures, so level 0 gives "<level><back
// texture='gfx/back0.png'/>…<pressed texture='gfx/pressed0.png'/></level>". The attributes go
// inside the button's opening tag, and the children go just before its closing tag.
void PowerupButtonTest::ShowButton(const std::string& attributes, const std::string& children) {
    std::string levels;
    for (const char* level : {"0", "1"}) {
        levels += "<level>";
        for (const char* picture : {"back", "front", "normal", "active", "pressed"}) {
            levels += std::string("<") + picture + " texture='gfx/" + picture + level + ".png'/>";
        }
        levels += "</level>";
    }
    Show(
        "<gui><container id='panel' x='200' y='300' w='300' h='200'>"
        "<powerup_button id='button' powerup='remove_row' x='24' y='43' w='56' h='56' " +
        attributes +
        "><handlers><handler name='on_activate'>$pressed.push('activate')</handler>"
        "<handler name='on_click'>$pressed.push('click')</handler></handlers>"
        "<disabled texture='gfx/disabled.png'/><unavailable texture='gfx/unavailable.png'/>"
        "<ready_effect><image w='10' h='10'/></ready_effect>"
        "<not_ready_effect><image w='12' h='12'/></not_ready_effect>"
        "<mouse_effect><image w='14' h='14'/></mouse_effect>"
        "<levels>" +
        levels + "</levels>" + children + "</powerup_button></container></gui>");
}

// SetTime comes first so the fixture clock agrees with t. Then "remove_row:1" makes the set hold
// the kind bought up to level 1, and RestartAll starts its charge at t.
void PowerupButtonTest::Own(uint32_t bought_level, uint32_t t) {
    SetTime(t);
    lumo::PowerupSet* set = lumo::PowerupSet::Instance();
    set->Parse("remove_row:" + std::to_string(bought_level));
    set->RestartAll(t);
}

// The set is updated to t before the frame, so the button draws the new charge in that same frame.
void PowerupButtonTest::ChargeTo(uint32_t t) {
    SetTime(t);
    lumo::PowerupSet::Instance()->Update(t);
    Frame();
}

// The tiles are cleared first, so the result holds only the tiles from this one Draw.
std::vector<std::string> PowerupButtonTest::EffectsDrawn() {
    device_.tiles.clear();
    effects::EffectLayer::Instance()->Draw();
    return device_.TileRects();
}

}  // namespace guitest
