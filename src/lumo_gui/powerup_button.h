#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "gui/clickable_window.h"

namespace effects {
class Effect;
}
namespace lumo {
class Powerup;
}
namespace render {
class Tile;
}

namespace gui {

// The button of one of the player's power-ups ("powerup"), found by name in
// the power-up set every frame. It shows the pictures of the level charging,
// the charge revealed as a clock hand sweeping over the charged face, and
// the click-state picture of the highest charged level. A level finishing
// plays the ready effect; a press on a charged button runs "on_activate",
// picks the power-up for the board and sets the mouse effect following the
// pointer, a press on an uncharged one plays the not-ready effect. Effects
// play on the effect layer, over the button wherever its parents put it.
class PowerupButton : public ClickableWindow {
public:
    // The pictures of one level; any may be empty.
    struct LevelImages {
        core::ptr<render::Tile> back;
        core::ptr<render::Tile> front;
        core::ptr<render::Tile> normal;
        core::ptr<render::Tile> active;
        core::ptr<render::Tile> pressed;
    };

    explicit PowerupButton(const TiXmlElement* element);
    ~PowerupButton() override;
    // Under "powerup_button" and "powerupbutton".
    static void Register();

    // Follows the power-up; no children, no "on_update", no state switch.
    void Update() override;
    void Draw() override;
    // Any button.
    void OnMouseDown(const math::Vector2& point) override;

    core::ptr<lumo::Powerup> owned_powerup;
    std::string powerup_name;
    core::ptr<render::Tile> disabled;
    core::ptr<render::Tile> unavailable;
    core::ptr<effects::Effect> ready_effect;
    core::ptr<effects::Effect> not_ready_effect;
    core::ptr<effects::Effect> mouse_effect;
    std::vector<LevelImages> levels;
    // Before the button first holds a power-up both are 0.
    uint32_t shown_level = 0;
    float shown_fill = 0.0f;

private:
    void ReadPowerup();
    void Load(const TiXmlElement* element);
    // A copy of the template on the effect layer at the button's centre.
    void PlayOverButton(const core::ptr<effects::Effect>& effect) const;
    void DrawImage(const core::ptr<render::Tile>& image);
    // Reveals the level's front picture over the fill's share of a turn.
    void DrawWipe(const core::ptr<render::Tile>& front);
    // The click-state picture of the highest charged level, if any.
    const core::ptr<render::Tile>* StateImage() const;
};

}  // namespace gui
