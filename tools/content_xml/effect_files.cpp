#include "content_xml/effect_files.h"

#include <utility>
#include <vector>

#include "art/board_cell.h"
#include "content_xml/effect_parts.h"
#include "content_xml/xml_element.h"

namespace content {

namespace {

constexpr double kBoardCell = art::kBoardCell;

// Ball colours 1..8 as the ball pictures show them.
const char* const kBallColours[] = {"ff4a4a", "ff9c33", "ffe14d", "55d96a",
                                    "45e0e6", "4d86ff", "b366ff", "ff73c7"};

const char* const kGold = "ffd75a";

// A removed ball swells and shrinks away in a spray of its colour.
Element RemoveBall(int colour) {
    const std::string sheet = "ball" + std::to_string(colour);
    const std::string tint = kBallColours[colour - 1];
    Burst sparks = Sparks(tint, 12, 200);
    sparks.gravity = 220;
    sparks.area_w = sparks.area_h = 12;
    return Effect(Sound("pop" + std::to_string(colour) + ".ogg", 0.45),
                  Affine({{0, 1, 1}, {90, 1.3, 1.3}, {240, 0.1, 0.1, 0, 0, 0, 0}},
                         One(BallFrame(sheet, 0, 0))),
                  Particles(sparks), Particles(Glints("ffffff", 3, 60)));
}

// Plate colours of strengths 1..3 as the plate pictures show them.
const char* const kPlateColours[] = {"e0c794", "f2a338", "cc572e"};

// A plate worn down: the old plate flashes, lifts off the cell and breaks
// into chips of its colour, so the cell's new strength shows under it.
Element RemovePlate(int plates) {
    const std::string tint = kPlateColours[plates - 1];
    Burst chips = Sparks(tint, 8 + 4 * plates, 170);
    chips.size = 11;
    chips.start_size = 1.2;
    chips.end_size = 0.4;
    chips.gravity = 300;
    chips.area_w = chips.area_h = kBoardCell - 6;
    return Effect(
        Sound("plate" + std::to_string(plates) + ".ogg", 0.5), Flash(tint, 70, 70, 360),
        Affine({{0, 1, 1, 0, 0, 0, 1, "ffffff"},
                {90, 1.2, 1.2, 0, -3, 0, 1, "ffffff"},
                {380, 1.45, 1.45, 0, -10, 8, 0, "ffffff"}},
               One(Image("data/gfx/board/t_0" + std::to_string(plates) + "h.png", kBoardCell, kBoardCell))),
        Particles(chips), Particles(Glints("fff4dc", 2 + plates, 70)));
}

Element Unlock() {
    return Effect(Sound("unlock.ogg", 0.7),
                  Affine({{0, 1, 1}, {120, 1.3, 1.3, 0, -4}, {420, 1.6, 1.6, 0, -14, 0, 0}},
                         One(Image("data/gfx/board/lock.png", kBoardCell, kBoardCell))),
                  Particles(Glints(kGold, 6, 90)));
}

// The points of a click pop up and float away.
Element Score() {
    return Effect(
        Affine({{0, 0.5, 0.5}, {120, 1.2, 1.2, 0, -8}, {220, 1, 1, 0, -12}, {900, 1, 1, 0, -56}},
               One(ShadowedText("sans_bold_20.xml", "ffe45c", "", 20, 900))));
}

// How long the praise for a big click shows. What a won level writes on
// the screen waits this long, as the winning click may bring praise of its
// own: the texts show one at a time.
constexpr int kPraiseLife = 1200;

// Praise for a big click; the third one sets off a small firework.
Element Wow(int level) {
    static const char* const kWords[] = {"Nice!", "Great!", "Amazing!"};
    static const char* const kColours[] = {"7df0ff", "ffb347", "ff6ad5"};
    const char* font = level == 1 ? "sans_bold_28.xml" : "sans_bold_40.xml";
    const double height = level == 1 ? 28 : 40;
    Element effect = Effect(
        Sound("wow" + std::to_string(level) + ".ogg", 0.8),
        Affine({{0, 0.2, 0.2, 0, -40},
                {160, 1.25, 1.25, 0, -44},
                {260, 1, 1, 0, -46},
                {kPraiseLife, 1, 1, 0, -70}},
               One(ShadowedText(font, kColours[level - 1], kWords[level - 1], height,
                                kPraiseLife))),
        Particles(Glints(kColours[level - 1], 8 + 8 * level, 220)));
    if (level == 3) {
        Burst shell = Sparks("ffe08a", 24, 260);
        shell.energy_min = 0.5;
        shell.energy_max = 0.8;
        effect.Add(
            Fireworks(shell, 180, 5, {{-60, -40}, {55, -70}, {0, -100}, {-35, -90}, {70, -20}}));
    }
    return effect;
}

// A won level: a golden flare and fireworks across the board while the time
// bonus is counted, and the cheer once any praise for the winning click has
// gone; the win dialog waits for its end.
Element BoardWin() {
    Burst shell = Sparks("ffe08a", 28, 280);
    shell.energy_min = 0.6;
    shell.energy_max = 0.9;
    Element runner = Fireworks(shell, 220, 10,
                               {{-220, -120},
                                {180, -150},
                                {-60, -200},
                                {240, -40},
                                {-250, 20},
                                {60, -90},
                                {-140, -60},
                                {150, 40}});
    return Effect(Sound("wow3.ogg", 0.9), Flash(kGold, 420, 260, 900),
                  Affine({{0, 0.2, 0.2, 0, -20, 0, 0},
                          {kPraiseLife, 0.2, 0.2, 0, -20, 0, 0},
                          {kPraiseLife + 220, 1.2, 1.2, 0, -24},
                          {kPraiseLife + 360, 1, 1, 0, -26},
                          {kPraiseLife + 2600, 1, 1, 0, -60, 0, 0}},
                         One(ShadowedText("sans_bold_40.xml", "ffd36e", "win_banner", 40,
                                          kPraiseLife + 2600))),
                  Particles(Glints(kGold, 30, 260)), runner);
}

// A collected token rises, shows its worth and sparkles.
Element RemoveToken(int value) {
    const std::string picture = "token" + std::to_string(value);
    return Effect(Sound(picture + ".ogg", 0.7),
                  Affine({{0, 1, 1}, {150, 1.3, 1.3, 0, -10}, {500, 1.4, 1.4, 0, -40, 0, 0}},
                         One(BallFrame(picture, 0, 0))),
                  Affine({{0, 0.6, 0.6, 0, -10}, {700, 1, 1, 0, -60}},
                         One(ShadowedText("sans_bold_20.xml", "ffe45c", "+" + std::to_string(value),
                                          20, 700))),
                  Particles(Glints(kGold, 4 + value, 120)));
}

Element MakeBadBall() {
    Burst smoke = Sparks("50306a", 14, 60);
    smoke.alpha = 0.8;
    smoke.size = 18;
    smoke.start_size = 0.8;
    smoke.end_size = 2.0;
    smoke.energy_min = 0.6;
    smoke.energy_max = 1.0;
    smoke.gravity = -40;
    return Effect(Sound("makebadball.ogg", 0.7), Particles(smoke),
                  Particles(Glints("c080ff", 4, 80)));
}

// The time bonus of a won level, by the time bar; it waits for any praise
// for the winning click too.
Element BonusScore() {
    return Effect(Sound("tick.ogg", 0.5),
                  Affine({{0, 1.3, 1.3, 0, 0, 0, 0},
                          {kPraiseLife, 1.3, 1.3, 0, 0, 0, 0},
                          {kPraiseLife + 150, 1, 1},
                          {kPraiseLife + 600, 1, 1, 0, -30}},
                         One(ShadowedText("sans_bold_20.xml", "9cf07a", "", 20, kPraiseLife + 600))));
}

// Sparks racing along lines out of the effect's cell, with a beam of light
// along each line; `width` is the number of rows or columns cleared.
Element Rays(const std::string& sample, const std::vector<double>& directions, int width) {
    const double across = kBoardCell * width;
    Element effect("effect");
    effect.Add(Sound(sample, 0.8));
    Burst look = Sparks("ffe08a", 0, 0);
    std::vector<Burst> emitters;
    for (double direction : directions) {
        Burst ray = Sparks("ffe08a", 10 + 6 * width, 900);
        ray.speed_min = 650;
        ray.direction = direction;
        ray.spread = 6;
        ray.energy_min = 0.5;
        ray.energy_max = 0.75;
        // Spread across the cleared band, at right angles to the ray.
        const bool horizontal = direction == 0 || direction == 180;
        const bool vertical = direction == 90 || direction == 270;
        ray.area_w = vertical ? across - 8 : (horizontal ? 0 : across / 2);
        ray.area_h = horizontal ? across - 8 : (vertical ? 0 : across / 2);
        emitters.push_back(ray);
        // One beam per line through the cell: 0 and 180 share one.
        if (direction < 180) {
            effect.Add(Affine({{0, 0.5, 0.3, 0, 0, direction, 1, "fff0b0"},
                               {120, 6, 1, 0, 0, direction, 0.9, "fff0b0"},
                               {380, 11, 0.2, 0, 0, direction, 0, "fff0b0"}},
                              One(Image("data/gfx/particles/glow.png", 120, across + 10))));
        }
    }
    effect.Add(Particles(look, emitters));
    return effect;
}

// A block of (2 × half + 1) cells blows up.
Element Block(int half) {
    const double side = kBoardCell * (2 * half + 1);
    Burst fire = Sparks("ffb347", 16 + 14 * half, 160 + 110 * half);
    fire.gravity = 260;
    fire.area_w = fire.area_h = side / 2;
    fire.size = 14;
    return Effect(Flash("ffd27a", side * 1.5, side * 1.5, 420), Particles(fire),
                  Particles(Glints("fff0b0", 4 + 4 * half, 140 + 60 * half)));
}

Element SoundOnly(const std::string& sample, double volume) {
    return Effect(Sound(sample, volume));
}

Element AddTime() {
    return Effect(Sound("add_time.ogg", 0.8),
                  Affine({{0, 0.4, 0.4}, {150, 1.3, 1.3, 0, -10}, {900, 1, 1, 0, -50}},
                         One(ShadowedText("sans_bold_28.xml", "7dff8a", "+10", 28, 900))),
                  Particles(Glints("7dff8a", 12, 160)));
}

// Every colour at once, flung out in a ring.
Element RemoveColour() {
    Element effect = Effect(Sound("color_sweep.ogg", 0.8), Flash("ffffff", 120, 120, 500));
    for (const char* colour : kBallColours) {
        Burst ring = Sparks(colour, 6, 320);
        ring.speed_min = 220;
        ring.energy_min = 0.6;
        ring.energy_max = 0.9;
        ring.size = 14;
        effect.Add(Particles(ring));
    }
    return effect;
}

Element RecolourCell() {
    return Effect(Flash("ffffff", 40, 40, 260), Particles(Glints("e8c8ff", 3, 60)));
}

// A ring of light that grows to the recoloured square's edge.
Element Recolour(int half) {
    const double radius = kBoardCell * (half + 0.5);
    Burst ring = Sparks("d9a6ff", 20 + 10 * half, 0);
    ring.energy_min = ring.energy_max = 0.5;
    ring.speed_min = ring.speed_max = radius / 0.5;
    return Effect(Sound("recolor.ogg", 0.8), Particles(ring),
                  Flash("d9a6ff", radius * 2, radius * 2, 500));
}

// Sparks swirl over the reshuffled square.
Element Reshuffle(int half) {
    const double side = kBoardCell * (2 * half + 1);
    Burst swirl = Sparks("a6d8ff", 30 + 10 * (half - 3), 40);
    swirl.area_w = swirl.area_h = side;
    swirl.tangential = 900;
    swirl.radial = -200;
    swirl.energy_min = 0.6;
    swirl.energy_max = 1.0;
    return Effect(Sound("shuffle.ogg", 0.8), Particles(swirl));
}

// A plate comes back: a strong pulsing mark settles on the cell.
Element RestorePlate() {
    Element sprite("sprite");
    sprite.Set("filename", "data/sprites/highlight2.xml");
    return Effect(Sound("restore_plate.ogg", 0.7),
                  Affine({{0, 1.6, 1.6, -24, -24}, {200, 1, 1, -15, -15}, {600, 1, 1, -15, -15}},
                         One(sprite)),
                  Affine({{0, 1.6, 1.6, 0, 0, 0, 0}, {200, 1, 1}, {600, 1, 1, 0, 0, 0, 0}},
                         One(Image("data/gfx/board/t_01h.png", kBoardCell, kBoardCell))),
                  Particles(Glints("a6f0ff", 5, 80)));
}

Element ZapStart() {
    Burst arcs = Glints("b4e6ff", 16, 350);
    arcs.energy_min = 0.2;
    arcs.energy_max = 0.4;
    arcs.spin = 10;
    return Effect(Sound("zap_start.ogg", 0.8), Flash("b4e6ff", 80, 80, 300), Particles(arcs));
}

Element Zap() {
    return Effect(Sound("zap.ogg", 0.6), Flash("b4e6ff", 50, 50, 220),
                  Particles(Glints("ffffff", 3, 100)));
}

Element InsertBomb() {
    Burst smoke = Sparks("8a8a8a", 8, 50);
    smoke.alpha = 0.6;
    smoke.size = 16;
    smoke.end_size = 1.8;
    smoke.start_size = 0.6;
    return Effect(Sound("insert_bomb.ogg", 0.6), Flash("ffb347", 50, 50, 300), Particles(smoke));
}

}  // namespace

bool WriteEffects(const std::string& out) {
    NamedEffects files;
    for (int k = 0; k < 8; ++k) {
        files.emplace_back("remove_ball" + std::to_string(k), RemoveBall(k + 1));
        files.emplace_back("all_ball_remove" + std::to_string(k), SoundOnly("burst.ogg", 0.7));
    }
    for (int plates = 1; plates <= 3; ++plates) {
        files.emplace_back("remove_plate" + std::to_string(plates - 1), RemovePlate(plates));
    }
    files.emplace_back("unlock", Unlock());
    files.emplace_back("noresult", SoundOnly("noresult.ogg", 0.7));
    files.emplace_back("score", Score());
    for (int level = 1; level <= 3; ++level) {
        files.emplace_back("wow" + std::to_string(level), Wow(level));
    }
    files.emplace_back("remove_plates", SoundOnly("plates_cleared.ogg", 0.8));
    files.emplace_back("remove_token", RemoveToken(1));
    files.emplace_back("remove_token5", RemoveToken(5));
    files.emplace_back("remove_token10", RemoveToken(10));
    files.emplace_back("makebadball", MakeBadBall());
    files.emplace_back("ball_drop", SoundOnly("drop.ogg", 0.35));
    files.emplace_back("bonus_score", BonusScore());
    files.emplace_back("win", BoardWin());

    const std::vector<double> row = {0, 180}, column = {90, 270};
    const std::vector<double> cross = {0, 90, 180, 270};
    // Rising: up-right and down-left; falling: down-right and up-left.
    const std::vector<double> rising = {135, 315}, falling = {45, 225};
    const std::vector<double> both = {45, 135, 225, 315};
    const char* const kSuffix[] = {"", "2", "3"};
    for (int half = 0; half < 3; ++half) {
        const std::string whoosh = "whoosh" + std::to_string(half + 1) + ".ogg";
        files.emplace_back(std::string("b_remove_row") + kSuffix[half],
                           Rays(whoosh, row, 2 * half + 1));
        files.emplace_back(std::string("b_remove_col") + kSuffix[half],
                           Rays(whoosh, column, 2 * half + 1));
    }
    files.emplace_back("b_remove_cross", Rays("whoosh_cross.ogg", cross, 1));
    files.emplace_back("b_remove_diag_left", Rays("whoosh_diag.ogg", rising, 1));
    files.emplace_back("b_remove_diag_right", Rays("whoosh_diag.ogg", falling, 1));
    files.emplace_back("b_remove_diag_cross", Rays("whoosh_diag.ogg", both, 1));

    files.emplace_back("b_remove_block0", Block(0));
    files.emplace_back("b_remove_block", Block(1));
    files.emplace_back("b_remove_block2", Block(2));
    files.emplace_back("b_remove_block0_snd", SoundOnly("blast0.ogg", 0.8));
    files.emplace_back("b_remove_block_snd", SoundOnly("blast1.ogg", 0.8));
    files.emplace_back("b_remove_block2_snd", SoundOnly("blast2.ogg", 0.8));
    files.emplace_back("b_remove_block_chain_snd", SoundOnly("blast_chain1.ogg", 0.8));
    files.emplace_back("b_remove_block_chain2_snd", SoundOnly("blast_chain2.ogg", 0.8));

    files.emplace_back("add_time", AddTime());
    files.emplace_back("remove_color", RemoveColour());
    files.emplace_back("recolor_cell", RecolourCell());
    files.emplace_back("recolor", Recolour(1));
    files.emplace_back("recolor2", Recolour(2));
    files.emplace_back("recolor3", Recolour(3));
    files.emplace_back("reshuffle", Reshuffle(3));
    files.emplace_back("reshuffle2", Reshuffle(4));
    files.emplace_back("reshuffle3", Reshuffle(5));
    files.emplace_back("restore_plate", RestorePlate());
    files.emplace_back("remove_rbs", ZapStart());
    files.emplace_back("remove_rb", Zap());
    files.emplace_back("rnd_bombs", SoundOnly("fuse.ogg", 0.8));
    files.emplace_back("insert_bomb", InsertBomb());

    return WriteEffectFiles(out + "/effects", files);
}

}  // namespace content
