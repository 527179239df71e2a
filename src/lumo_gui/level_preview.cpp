#include "lumo_gui/level_preview.h"

#include "core/property.h"
#include "gui/window_factory.h"
#include "lumo/level.h"
#include "lumo/level_set.h"
#include "lumo_gui/background_stem.h"
#include "math/matrix4.h"
#include "render/irender.h"
#include "render/render.h"
#include "render/texture_manager.h"

namespace lumo {

namespace {

const char kMiniatureFolder[] = "data/gfx/backgrounds/minibacks/";
// For a level whose miniature is missing or unusable.
const char kFallbackMiniature[] = "data/gfx/backgrounds/minibacks/01_01.png";
// The picture sits a little left of and below the board, as a shadow would.
constexpr float kPictureShiftX = -4.0f;
constexpr float kPictureShiftY = 3.0f;

// The board is detached before anything else can reach it.
Board& Detached(Board& board) {
    board.Detach();
    return board;
}

}  // namespace

LevelPreview::LevelPreview(const TiXmlElement* element)
    : DrawableWindow(element),
      board(kBoardColumns, kBoardRows),
      level_view(rect, &Detached(board), true) {
    properties.Register("level_id", new core::Property<LevelPreview>(
                                        this, &LevelPreview::GetLevelId, &LevelPreview::SetLevelId));
}

void LevelPreview::Register() {
    gui::WindowFactory::Instance()->Register("level_preview",
                                             &gui::CreateFromElement<LevelPreview>);
}

core::Value LevelPreview::GetLevelId() {
    // The property is written by scripts, never read back: it answers one
    // fixed text, whatever level is shown.
    return core::Value("opa");
}

void LevelPreview::SetLevelId(const core::Value& value) {
    const uint32_t index = value.AsUInt32();
    const core::ptr<Level> level = LevelSet::Instance()->GetLevel(index);
    if (!level) {
        return;
    }
    board.SetLevel(level);
    board.Update();
    board.Pause();
    level_view.Rebuild();
    render::TextureManager* textures = render::TextureManager::Instance();
    const std::optional<std::string> stem = BackgroundStem(*level);
    background_image =
        stem ? textures->Get(kMiniatureFolder + *stem + ".png") : core::ptr<render::ITexture>();
    if (!background_image) {
        background_image = textures->Get(kFallbackMiniature);
    }
}

void LevelPreview::Update() {
    level_view.Update();
}

void LevelPreview::Draw() {
    render::IRender* render_device = render::Render::Instance()->GetImplementation();
    if (render_device == nullptr) {
        return;
    }
    render_device->PushWorld();
    if (background_image) {
        render_device->PushWorld();
        render_device->MultiplyWorld(math::Matrix4::Translation(kPictureShiftX, kPictureShiftY, 0.0f));
        render_device->DrawTexturedRect(rect, math::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                        background_image.get(), math::Rect(0.0f, 0.0f, 1.0f, 1.0f));
        render_device->PopWorld();
    }
    render_device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top, 0.0f));
    level_view.Draw();
    render_device->PopWorld();
}

}  // namespace lumo
