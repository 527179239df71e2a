/*
 * Holds what every board shares: the effect file list, a process-wide cache of effect templates
 * keyed by full path, the lock tile and two highlight sprites. Board::LoadResources fills this
 * once, on its first call. PlayEffectAt looks a template up, clones it and places the clone at the
 * centre of a cell, so the cached templates themselves are never moved. Until LoadResources has
 * run, and for any path missing from BoardEffectFiles, a lookup yields an empty handle and nothing
 * plays.
 */
#include "lumo/board_resources.h"

#include <map>

#include "core/text_convert.h"
#include "effects/effect.h"
#include "effects/effect_layer.h"
#include "effects/sprite.h"
#include "lumo/board.h"
#include "render/tile_map.h"

namespace lumo {

namespace {

// The board's effects besides the per-width ball removals, in loading order.
// A numbered one is also found by its family and number.
struct EffectStem {
    const char* stem;
    // kNone means the stem cannot be found by family and number.
    NumberedEffect family = NumberedEffect::kNone;
    int32_t number = 0;
};

// The numbers need not start at 1: the reshuffle family runs 3, 4, 5.
const EffectStem kEffectStems[] = {
    {"b_remove_row"},
    {"b_remove_col"},
    {"b_remove_row2"},
    {"b_remove_col2"},
    {"b_remove_row3"},
    {"b_remove_col3"},
    {"b_remove_cross"},
    {"b_remove_diag_left"},
    {"b_remove_diag_right"},
    {"b_remove_diag_cross"},
    {"remove_token", NumberedEffect::kToken, 1},
    {"remove_token5", NumberedEffect::kToken, 5},
    {"remove_token10", NumberedEffect::kToken, 10},
    {"ball_drop"},
    {"noresult"},
    {"b_remove_block"},
    {"b_remove_block0"},
    {"b_remove_block2"},
    {"b_remove_block_snd"},
    {"b_remove_block0_snd"},
    {"b_remove_block2_snd"},
    {"b_remove_block_chain_snd"},
    {"b_remove_block_chain2_snd"},
    {"unlock"},
    {"add_time"},
    {"remove_plate0"},
    {"remove_plate1"},
    {"remove_plate2"},
    {"remove_color"},
    {"remove_plates"},
    {"recolor_cell"},
    {"recolor", NumberedEffect::kRecolour, 1},
    {"recolor2", NumberedEffect::kRecolour, 2},
    {"recolor3", NumberedEffect::kRecolour, 3},
    {"reshuffle", NumberedEffect::kReshuffle, 3},
    {"reshuffle2", NumberedEffect::kReshuffle, 4},
    {"reshuffle3", NumberedEffect::kReshuffle, 5},
    {"remove_rbs"},
    {"remove_rb"},
    {"rnd_bombs"},
    {"insert_bomb"},
    {"restore_plate"},
    {"makebadball"},
    {"wow1"},
    {"wow2"},
    {"wow3"},
    {"score"},
    {"bonus_score"},
};

std::string EffectPath(const std::string& stem) {
    return "data/effects/" + stem + ".xml";
}

std::map<std::string, core::ptr<effects::Effect>>& Templates() {
    static std::map<std::string, core::ptr<effects::Effect>> templates;
    return templates;
}

}  // namespace

const std::vector<std::string>& BoardEffectFiles() {
    // Built once on first use. The sixteen per-width files come first, alternating all_ball_remove
    // and remove_ball for widths 0 to 7, then every stem in table order.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> list;
        for (int k = 0; k < 8; ++k) {
            for (const char* stem : {"all_ball_remove", "remove_ball"}) {
                list.push_back(EffectPath(stem + core::IntToString(k)));
            }
        }
        for (const EffectStem& effect : kEffectStems) {
            list.push_back(EffectPath(effect.stem));
        }
        return list;
    }();
    return files;
}

// Searches the table for a matching family and number. For example, (kReshuffle, 4) gives
// "data/effects/reshuffle2.xml". kNone or an unmatched number gives an empty string.
std::string NumberedEffectFile(NumberedEffect family, int32_t number) {
    for (const EffectStem& effect : kEffectStems) {
        if (family != NumberedEffect::kNone && effect.family == family && effect.number == number) {
            return EffectPath(effect.stem);
        }
    }
    return "";
}

BoardResources& BoardResources::Get() {
    static BoardResources resources;
    return resources;
}

// An empty handle for a path that was never loaded.
core::ptr<effects::Effect> BoardResources::Effect(const std::string& file) const {
    auto found = Templates().find(file);
    return found == Templates().end() ? core::ptr<effects::Effect>() : found->second;
}

void Board::LoadResources() {
    BoardResources& resources = BoardResources::Get();
    // Later boards reuse what the first one loaded.
    if (resources.loaded) {
        return;
    }
    resources.lock_tile = render::TileMap("data/tilemaps/board.xml").Get("lock");
    resources.highlight = new game::Sprite("data/sprites/highlight.xml");
    resources.highlight2 = new game::Sprite("data/sprites/highlight2.xml");
    auto& templates = Templates();
    for (const std::string& file : BoardEffectFiles()) {
        // Whatever FromFile returns is stored, so a file that fails to load leaves an empty handle
        // that PlayEffectAt then skips.
        templates[file] = effects::Effect::FromFile(file);
    }
    resources.loaded = true;
}

void Board::PlayEffectAt(int32_t x, int32_t y, const core::ptr<effects::Effect>& effect) {
    // A quiet board, such as a level preview, shows no effects. A null template is ignored.
    if (quiet || !effect) {
        return;
    }
    // Clones so that each play gets its own position and the shared template stays untouched.
    core::ptr<effects::Effect> copy(effect->Clone());
    // Centres the effect in its cell. With cell_width 40, column 2 gives 2·40 + 20 = 100.
    copy->SetPosition(math::Vector2(static_cast<float>(x) * cell_width + cell_width * 0.5f,
                                    static_cast<float>(y) * cell_height + cell_height * 0.5f));
    effects.Add(copy);
}

void Board::PlayEffectAt(int32_t x, int32_t y, const core::ptr<effects::Effect>& effect,
                         const std::string& text) {
    if (quiet || !effect) {
        return;
    }
    core::ptr<effects::Effect> copy(effect->CloneWithText(text));
    copy->SetPosition(math::Vector2(static_cast<float>(x) * cell_width + cell_width * 0.5f,
                                    static_cast<float>(y) * cell_height + cell_height * 0.5f));
    effects.Add(copy);
}

void Board::PlayEffectAt(int32_t x, int32_t y, const std::string& file) {
    // The path must be one of BoardEffectFiles to have a cached template.
    PlayEffectAt(x, y, BoardResources::Get().Effect(file));
}

}  // namespace lumo
