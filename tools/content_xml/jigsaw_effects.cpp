#include "content_xml/jigsaw_effects.h"

#include <utility>
#include <vector>

#include "content_xml/effect_parts.h"
#include "content_xml/xml_element.h"

namespace content {

namespace {

// A cell of a 600 x 500 puzzle; the effects play at a cell's centre, the
// win at the puzzle's.
constexpr double kPieceCell = 100;
const char* const kHoney = "ffd36e";
const char* const kTeal = "7fe0d2";
const char* const kCream = "fff3d9";
const char* const kRose = "e5566f";

// A tile set down where it does not belong: a soft knock and a puff of dust.
Element Place() {
    Burst dust = Sparks(kCream, 10, 70);
    dust.alpha = 0.5;
    dust.size = 16;
    dust.start_size = 0.6;
    dust.end_size = 1.4;
    dust.area_w = kPieceCell - 20;
    dust.area_h = kPieceCell - 20;
    return Effect(Sound("drop.ogg", 0.5), Particles(dust));
}

// A tile home: it glows up in honey and throws glints.
Element PlaceHome() {
    Element frame = Affine({{0, 1, 1, 0, 0, 0, 0.9, kHoney}, {500, 1.15, 1.15, 0, 0, 0, 0, kHoney}},
                           One(Image("data/gfx/jigsaw_border_active.png", kPieceCell, kPieceCell)));
    Burst glints = Glints(kHoney, 8, 120);
    glints.area_w = glints.area_h = kPieceCell - 30;
    return Effect(Sound("unlock.ogg", 0.6), Flash(kHoney, kPieceCell * 1.4, kPieceCell * 1.4, 420), frame,
                  Particles(glints));
}

// The swap's own sound, louder the more it put right.
Element Swap() {
    return Effect(Sound("whoosh1.ogg", 0.35));
}

Element SwapResult(int placed) {
    Burst ring = Sparks(kTeal, 10 + 8 * placed, 0);
    ring.energy_min = ring.energy_max = 0.5;
    ring.speed_min = ring.speed_max = kPieceCell * 1.2;
    return Effect(Sound(placed == 1 ? "token5.ogg" : "token10.ogg", 0.6), Particles(ring),
                  Particles(Glints(kCream, 5 * placed, 60 + 40 * placed)));
}

// A press on a tile already home: it shakes its head in rose.
Element NoWay() {
    Element shake = Affine({{0, 1, 1, 0, 0, 0, 0.7, kRose},
                            {60, 1, 1, -6, 0, 0, 0.7, kRose},
                            {120, 1, 1, 6, 0, 0, 0.6, kRose},
                            {180, 1, 1, -4, 0, 0, 0.4, kRose},
                            {240, 1, 1, 0, 0, 0, 0, kRose}},
                           One(Image("data/gfx/jigsaw_border_active.png", kPieceCell, kPieceCell)));
    return Effect(Sound("noresult.ogg", 0.6), shake);
}

// The picture whole: showers of glints and fireworks over it.
Element JigsawWin() {
    Burst shower = Glints(kHoney, 40, 320);
    shower.area_w = 520;
    shower.area_h = 420;
    shower.energy_min = 0.8;
    shower.energy_max = 1.4;
    shower.gravity = 120;
    Burst teal = shower;
    teal.colour = kTeal;
    teal.delay_ms = 400;
    Burst cream = shower;
    cream.colour = kCream;
    cream.delay_ms = 800;
    // A soft light over the whole picture that leaves it in sight.
    Element light = Affine({{0, 0.5, 0.5, 0, 0, 0, 0.5, kCream},
                            {400, 1, 1, 0, 0, 0, 0.4, kCream},
                            {1400, 1.1, 1.1, 0, 0, 0, 0, kCream}},
                           One(Image("data/gfx/particles/glow.png", 760, 640)));
    Burst shell = Sparks(kHoney, 24, 260);
    shell.energy_min = 0.5;
    shell.energy_max = 0.8;
    return Effect(Sound("wow3.ogg", 0.9), light, Particles(shower), Particles(teal),
                  Particles(cream),
                  Fireworks(shell, 220, 7,
                            {{-200, -150}, {180, -120}, {0, -190}, {-120, 60}, {210, 90},
                             {-240, -20}, {60, -40}}));
}

}  // namespace

bool WriteJigsawEffects(const std::string& out) {
    NamedEffects files;
    files.emplace_back("place", Place());
    files.emplace_back("place_orig", PlaceHome());
    files.emplace_back("swap", Swap());
    files.emplace_back("swap_result", SwapResult(1));
    files.emplace_back("swap_result2", SwapResult(2));
    files.emplace_back("no_way", NoWay());
    files.emplace_back("win", JigsawWin());
    return WriteEffectFiles(out + "/effects/jigsaw", files);
}

}  // namespace content
