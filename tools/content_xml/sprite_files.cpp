#include "content_xml/sprite_files.h"

#include "art/board_cell.h"
#include "content_xml/xml_element.h"

namespace content {

namespace {

// Ball sheets hold frames of a board cell, eight to a row.
constexpr int kFramesPerRow = 8;
constexpr int kBallSheetRows = 6;
constexpr int kCell = art::kBoardCell;

struct StateRow {
    const char* name;
    int row;
    int frames;
    int frame_ms;
    bool loop;
};

// The rows of a ball sheet. Balls keep no random time shift: a shift would
// start the one-off states part way through.
const StateRow kBallStates[] = {
    {"default", 0, 1, 1000, true},  {"over", 1, 8, 70, true},    {"mouse_over", 2, 8, 60, true},
    {"lightwave", 3, 8, 50, false}, {"random", 4, 8, 70, false}, {"inserting", 5, 8, 50, false},
};

Element Frame(const std::string& texture, int index, int row, int rows, int length_ms) {
    Element frame("frame");
    frame.Set("texture", texture)
        .Set("x", static_cast<double>(index) / kFramesPerRow)
        .Set("y", static_cast<double>(row) / rows)
        .Set("w", 1.0 / kFramesPerRow)
        .Set("h", 1.0 / rows)
        .Set("length", length_ms);
    return frame;
}

Element State(const std::string& name, const std::string& texture, const StateRow& row, int rows,
              bool is_default) {
    Element state("animation");
    state.Set("name", name);
    if (is_default) {
        state.Set("default", "1");
    }
    state.Set("loop", row.loop ? "1" : "0");
    for (int i = 0; i < row.frames; ++i) {
        state.Add(Frame(texture, i, row.row, rows, row.frame_ms));
    }
    return state;
}

Element CellSprite() {
    Element sprite("sprite");
    sprite.Set("w", kCell).Set("h", kCell);
    return sprite;
}

std::string BallSheet(const std::string& picture) {
    return "data/gfx/balls/" + picture + ".png";
}

Element BallSprite(const std::string& picture) {
    Element sprite = CellSprite();
    for (const StateRow& row : kBallStates) {
        sprite.Add(State(row.name, BallSheet(picture), row, kBallSheetRows,
                         std::string(row.name) == "default"));
    }
    return sprite;
}

// Colour clearers show their colour in every state they have. Without a
// plain "default", "over" or "mouse_over" the pointer and the one-off idle
// states leave them as they are, instead of turning them back to the
// rainbow picture of a clearer whose colour is unknown.
Element ColourClearerSprite() {
    Element sprite = CellSprite();
    for (int colour = 1; colour <= 8; ++colour) {
        const std::string sheet = BallSheet("remove_color" + std::to_string(colour));
        sprite.Add(State("default_" + std::to_string(colour), sheet, kBallStates[0], kBallSheetRows,
                         false));
        sprite.Add(
            State("over_" + std::to_string(colour), sheet, kBallStates[1], kBallSheetRows, false));
    }
    return sprite;
}

// One looping row of eight frames; every copy starts at its own phase, so
// the plate marks do not blink in step and a flock does not beat its wings
// together.
Element LoopSprite(const std::string& sheet, int size, int frame_ms) {
    Element sprite("sprite");
    sprite.Set("w", size).Set("h", size);
    sprite.Set("max_shift", frame_ms * kFramesPerRow);
    const StateRow pulse = {"default", 0, kFramesPerRow, frame_ms, true};
    sprite.Add(State("default", sheet, pulse, 1, true));
    return sprite;
}

}  // namespace

bool WriteSprites(const std::string& out) {
    const std::string folder = out + "/sprites/";
    bool ok = true;
    // Colour kind n + 1 is drawn by "ball" + n; the pictures count from 1.
    for (int n = 0; n < 8; ++n) {
        ok &= WriteFile(folder + "ball" + std::to_string(n) + ".xml",
                        BallSprite("ball" + std::to_string(n + 1)).Document());
    }
    ok &= WriteFile(folder + "token.xml", BallSprite("token1").Document());
    ok &= WriteFile(folder + "token5.xml", BallSprite("token5").Document());
    ok &= WriteFile(folder + "token10.xml", BallSprite("token10").Document());
    for (const char* special :
         {"badball", "remove_row", "remove_col", "remove_cross", "remove_block", "remove_diag_left",
          "remove_diag_right", "remove_diag_cross", "addtime", "replater", "makebadballs"}) {
        ok &= WriteFile(folder + special + ".xml", BallSprite(special).Document());
    }
    ok &= WriteFile(folder + "remove_color.xml", ColourClearerSprite().Document());
    ok &= WriteFile(folder + "highlight.xml",
                    LoopSprite("data/gfx/board/highlight.png", kCell, 90).Document());
    ok &= WriteFile(folder + "highlight2.xml",
                    LoopSprite("data/gfx/board/highlight2.png", kCell, 55).Document());
    // The creatures of the gardens' flocks.
    ok &= WriteFile(folder + "butterfly.xml", LoopSprite("data/gfx/garden/butterfly.png", 32, 45).Document());
    ok &= WriteFile(folder + "dragonfly.xml", LoopSprite("data/gfx/garden/dragonfly.png", 32, 25).Document());
    ok &= WriteFile(folder + "firefly.xml", LoopSprite("data/gfx/garden/firefly.png", 32, 120).Document());
    return ok;
}

}  // namespace content
