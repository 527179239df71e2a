/*
 * Adds sheet sections for the sprites, tile maps and effects found under data. FilesIn gives each
 * section a sorted list of a folder's .xml files, so the sheet keeps a stable order. Sprites and
 * tiles are drawn by cell callbacks at set times or sizes. Each effect is started once and stepped
 * on the caller's clock up to each of three moments, and a cell is added at every moment. The
 * effects are sorted into picture, text and sound-only sections before any is drawn.
 */
#include "contact_sheet/sheet_items.h"

#include <tinyxml.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "effects/effect.h"
#include "effects/sprite.h"
#include "effects/sprite_state.h"
#include "math/matrix4.h"
#include "render/irender.h"
#include "render/tile.h"
#include "render/tile_map.h"

namespace sheet {

namespace {

// Not recursive: only .xml files directly in the folder, as full paths, in sorted order.
// directory_iterator throws if the folder is missing.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".xml") {
            names.push_back(folder + "/" + entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Stem(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

// Tile names in file order, as the map itself keeps them sorted.
std::vector<std::string> TileNames(const std::string& file) {
    std::vector<std::string> names;
    TiXmlDocument document(file);
    if (!document.LoadFile() || document.FirstChildElement("tilemap") == nullptr) {
        return names;
    }
    for (const TiXmlElement* tile = document.FirstChildElement("tilemap")->FirstChildElement();
         tile != nullptr; tile = tile->NextSiblingElement()) {
        if (const char* name = tile->Attribute("name")) {
            names.push_back(name);
        }
    }
    return names;
}

constexpr int kSpriteFrames = 4;
constexpr float kSpriteSide = 40;

// Three moments from the start of an effect, in milliseconds.
constexpr uint32_t kEffectMoments[] = {60, 200, 420};

}  // namespace

void AddSprites(SheetLayout& layout) {
    layout.Section("Sprites: each state at four moments", 200, 66);
    for (const std::string& file : FilesIn("data/sprites")) {
        const game::Sprite sprite(file);
        for (const auto& [name, state] : sprite.GetStates()) {
            // Frames are taken at length * i / 4. For example, a 1000 ms state is drawn at 0, 250,
            // 500 and 750 ms.
            const uint32_t length = std::max<uint32_t>(state->GetLength(), 1);
            layout.Cell(Stem(file) + " " + name, [&, &state = state](const math::Rect& area) {
                for (int i = 0; i < kSpriteFrames; ++i) {
                    // Frames are 40 wide with 6 between them, so the four span 4 to 178 of a
                    // 200-wide cell.
                    const float left = area.left + 4 + i * (kSpriteSide + 6);
                    state->Draw(math::Rect(left, area.top + 4, left + kSpriteSide,
                                           area.top + 4 + kSpriteSide),
                                length * static_cast<uint32_t>(i) / kSpriteFrames);
                }
            });
        }
    }
}

void AddTiles(SheetLayout& layout, render::IRender& device) {
    for (const std::string& file : FilesIn("data/tilemaps")) {
        const std::vector<std::string> names = TileNames(file);
        layout.Section("Tiles of " + file, layout.CellWidthFor(names, 100), 76);
        const render::TileMap map(file);
        for (const std::string& name : names) {
            const render::Tile tile = map.Get(name);
            layout.Cell(name, [&](const math::Rect& area) {
                // The whole-board pictures keep their 22 x 16 shape.
                const float w = name == "board" ? 80.0f : 54.0f;
                const float h = name == "board" ? 58.0f : 54.0f;
                const float left = area.left + (area.Width() - w) / 2;
                device.DrawTile(math::Rect(left, area.top + 2, left + w, area.top + 2 + h), tile);
            });
        }
    }
}

namespace {

// Whether the effect file shows a line of text anywhere in it.
bool ShowsText(const std::string& file) {
    TiXmlDocument document(file);
    if (!document.LoadFile()) {
        return false;
    }
    // A depth-first walk with an explicit stack. A null root, from an empty document, is skipped
    // by the null check.
    std::vector<const TiXmlElement*> open = {document.RootElement()};
    while (!open.empty()) {
        const TiXmlElement* element = open.back();
        open.pop_back();
        if (element == nullptr) {
            continue;
        }
        if (element->ValueStr() == "text") {
            return true;
        }
        for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            open.push_back(child);
        }
    }
    return false;
}

// One effect caught at each of the moments, a cell per moment.
// Words rise from their cell: `low` starts them near the cell's bottom.
void AddEffect(SheetLayout& layout, render::IRender& device, void (*advance)(uint32_t),
               const std::string& file, bool low) {
    const core::ptr<effects::Effect> effect = effects::Effect::FromFile(file);
    // The board gives these two their number; the others play as they are.
    const bool numbered = Stem(file) == "score" || Stem(file) == "bonus_score";
    // score and bonus_score are given the number 120. Every other effect is cloned as it is.
    const core::ptr<effects::Effect> copy(numbered ? effect->CloneWithText("120") : effect->Clone());
    copy->SetPosition(math::Vector2(0, 0));
    copy->Start(true);
    uint32_t elapsed = 0;
    for (uint32_t moment : kEffectMoments) {
        // Steps of 10 ms until each moment: 6 steps to reach 60, 14 more to reach 200 and 22 more
        // to reach 420.
        while (elapsed < moment) {
            advance(10);
            elapsed += 10;
            copy->Update();
        }
        // The callback captures the single running copy by reference, and the copy moves on after
        // each Cell call. So the cells show different moments only if the layout draws each
        // callback before the loop goes on.
        layout.Cell(Stem(file) + " " + std::to_string(moment) + " ms", [&](const math::Rect& area) {
            const float cx = (area.left + area.right) / 2;
            // `low` puts the cross 30 pixels above the cell's bottom, leaving room for rising
            // words.
            const float cy = low ? area.bottom - 30 : (area.top + area.bottom) / 2 + 10;
            device.FillRect(math::Rect(cx - 6, cy, cx + 6, cy + 1), math::Color(0.4f, 0.4f, 0.5f, 1));
            device.FillRect(math::Rect(cx, cy - 6, cx + 1, cy + 6), math::Color(0.4f, 0.4f, 0.5f, 1));
            device.SetBlendMode(render::BlendMode::Alpha);
            device.PushWorld();
            // The copy sits at (0, 0), so this translation draws it at the cross. PopWorld
            // restores the previous transform.
            device.MultiplyWorld(math::Matrix4::Translation(cx, cy, 0));
            copy->Draw();
            device.PopWorld();
        });
    }
    // Starts a new row, so each effect's moments keep to rows of their own.
    layout.EndRow();
}

bool OnlySounds(const core::ptr<effects::Effect>& effect) {
    const auto& children = effect->GetChildren();
    // all_of is true when there are no children, so an effect with no children counts as
    // sound-only.
    return std::all_of(children.begin(), children.end(),
                       [](const core::ptr<effects::Effect>& child) { return child->IsSound(); });
}

}  // namespace

void AddEffects(SheetLayout& layout, render::IRender& device, void (*advance)(uint32_t)) {
    std::vector<std::string> sounds, pictures, texts;
    std::vector<std::string> files = FilesIn("data/effects");
    // The puzzle's effects play on a tile as the board's do on a cell; the
    // gardens' fill a screen and show on the gui sheet.
    for (const std::string& file : FilesIn("data/effects/jigsaw")) {
        // Jigsaw effects come after all the top-level ones, each folder in its own sorted order.
        files.push_back(file);
    }
    for (const std::string& file : files) {
        if (OnlySounds(effects::Effect::FromFile(file))) {
            sounds.push_back(Stem(file));
        } else {
            (ShowsText(file) ? texts : pictures).push_back(file);
        }
    }
    // Three 266-wide cells make 798, one effect's three moments to a row.
    layout.Section("Effects at 60, 200 and 420 ms, started at the cross", 266, 150);
    for (const std::string& file : pictures) {
        AddEffect(layout, device, advance, file, false);
    }
    // Words grow wider than a third of the page: two moments to a row.
    layout.Section("Effects with text at 60, 200 and 420 ms, started at the cross", 400, 170);
    for (const std::string& file : texts) {
        AddEffect(layout, device, advance, file, true);
    }
    // Sound-only effects get empty cells: only their names appear.
    layout.Section("Effects that only sound", layout.CellWidthFor(sounds, 200), 20);
    for (const std::string& name : sounds) {
        layout.Cell(name, [](const math::Rect&) {});
    }
}

}  // namespace sheet
