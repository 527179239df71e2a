#pragma once

#include "core/ptr.h"
#include "core/value.h"
#include "gui/drawable_window.h"
#include "lumo/board.h"
#include "lumo/level_view.h"
#include "render/itexture.h"

namespace lumo {

// A miniature of one level on the level map (tag "level_preview"): the
// level's small background picture and its board as it starts, paused and
// without effects. A script picks the level through the property
// "level_id", an index into the level set. The preview never plays: its
// board publishes nothing and leaves the player's power-ups alone, and the
// window takes no input.
class LevelPreview : public gui::DrawableWindow {
public:
    explicit LevelPreview(const TiXmlElement* element);
    static void Register();

    // The picture, then the board, at the window's place in its parent.
    void Draw() override;
    // Only the view's tile layers: no handler, child or state switch.
    void Update() override;

    // Always "opa": the level shown is not read back.
    core::Value GetLevelId();
    // An index outside the level set changes nothing.
    void SetLevelId(const core::Value& value);

    Board board;
    LevelView level_view;
    core::ptr<render::ITexture> background_image;
};

}  // namespace lumo
