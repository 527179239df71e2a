/*
 * Builds XML elements for effect templates: sounds, particle systems with emitters, keyframed
 * affine groups, images, shadowed text, flashes and firework runners, then writes named effects
 * out as files. A Burst holds both how particles look and how an emitter throws them. Sparks and
 * Glints return preset Bursts that callers adjust before Particles or Fireworks turn them into
 * elements. Colours are six hex digits, and Alpha adds two more for opacity. Child vectors are
 * moved into their parents.
 */
#include "content_xml/effect_parts.h"

#include "art/board_cell.h"

namespace content {

namespace {

// Builds a tag with two numeric attributes, as used for scale, move and spin.
Element Pair(const char* tag, const char* a, double x, const char* b, double y) {
    Element element(tag);
    element.Set(a, x).Set(b, y);
    return element;
}

// Turns an alpha from 0 to 1 into two lowercase hex digits, rounded; for example 0.8 gives 204.5,
// truncated to 204, which is "cc", and 1.0 gives "ff".
std::string Alpha(double alpha) {
    static const char* const kDigits = "0123456789abcdef";
    const int value = static_cast<int>(alpha * 255.0 + 0.5);
    return std::string{kDigits[value / 16], kDigits[value % 16]};
}

Element Emitter(const Burst& burst) {
    Element emitter("emitter");
    emitter.Set("count", burst.count);
    // Period and delay are written only when positive; otherwise they are left off the element.
    if (burst.period_ms > 0) {
        emitter.Set("period", burst.period_ms);
    }
    if (burst.delay_ms > 0) {
        emitter.Set("delay", burst.delay_ms);
    }
    emitter.Set("energy_min", burst.energy_min).Set("energy_max", burst.energy_max);
    // Particles are born at the emitter's point plus (1, 1); the area
    // around it is moved back by that pixel.
    emitter.Add(Element("position")
                    .Set("x", burst.area_dx - burst.area_w / 2 - 1)
                    .Set("y", burst.area_dy - burst.area_h / 2 - 1)
                    .Set("w", burst.area_w)
                    .Set("h", burst.area_h));
    emitter.Add(Element("speed")
                    .Set("direction", burst.direction)
                    .Set("spread", burst.spread)
                    .Set("min", burst.speed_min)
                    .Set("max", burst.speed_max));
    // Spin is written as a range from -spin to +spin.
    if (burst.spin != 0) {
        emitter.Add(Pair("spin", "min", -burst.spin, "max", burst.spin));
    }
    // An acceleration element is added only when some force is set; gravity goes into its y.
    if (burst.gravity != 0 || burst.radial != 0 || burst.tangential != 0) {
        Element acceleration("acceleration");
        acceleration.Set("y", burst.gravity).Set("h", 0);
        if (burst.radial != 0) {
            acceleration.Set("radial", burst.radial);
        }
        if (burst.tangential != 0) {
            acceleration.Set("tangential", burst.tangential);
        }
        emitter.Add(acceleration);
    }
    return emitter;
}

}  // namespace

Element Sound(const std::string& sample, double volume) {
    Element sound("sound");
    sound.Set("sample", sample).Set("volume", volume);
    return sound;
}

// A single Burst supplies both the system's look and its only emitter.
Element Particles(const Burst& burst) {
    return Particles(burst, {burst});
}

// Texture, size and colours come from `look` alone; each emitter Burst adds only its count,
// timing, area, speed and forces, and its own colour and size are not read.
Element Particles(const Burst& look, const std::vector<Burst>& emitters) {
    Element system("particle_system");
    // The end colour is the same hue at alpha 00, so particles fade out over their life.
    system.Set("texture", "data/gfx/particles/" + look.picture + ".png")
        .Set("w", look.size)
        .Set("h", look.size)
        .Set("start_color", look.colour + Alpha(look.alpha))
        .Set("end_color", look.colour + "00")
        .Set("start_size", look.start_size)
        .Set("end_size", look.end_size);
    for (const Burst& burst : emitters) {
        system.Add(Emitter(burst));
    }
    return system;
}

// Each key sits at `tm` milliseconds and always writes scale and colour; move and angle are
// written only when nonzero.
Element Affine(const std::vector<Key>& keys, std::vector<Element> children, bool loop) {
    Element affine("affine");
    if (loop) {
        affine.Set("loop", "1");
    }
    for (const Key& key : keys) {
        Element element("key");
        element.Set("tm", key.tm);
        element.Add(Pair("scale", "x", key.scale_x, "y", key.scale_y));
        if (key.move_x != 0 || key.move_y != 0) {
            element.Add(Pair("move", "x", key.move_x, "y", key.move_y));
        }
        if (key.angle != 0) {
            element.Add(Element("angle").Set("value", key.angle));
        }
        element.Add(Element("color").Set("value", key.tint + Alpha(key.alpha)));
        affine.Add(element);
    }
    for (Element& child : children) {
        affine.Add(std::move(child));
    }
    return affine;
}

Element Image(const std::string& texture, double w, double h) {
    Element image("image");
    image.Set("texture", texture).Set("w", w).Set("h", h);
    return image;
}

// Ball sheets are cut into 8 columns and 6 rows in fractions; for example index 3, row 1 gives x
// 0.375, y 0.1667, w 0.125, h 0.1667.
Element BallFrame(const std::string& sheet, int index, int row) {
    Element image = Image("data/gfx/balls/" + sheet + ".png", art::kBoardCell, art::kBoardCell);
    image.Add(Element("rect")
                  .Set("x", index / 8.0)
                  .Set("y", row / 6.0)
                  .Set("w", 1 / 8.0)
                  .Set("h", 1 / 6.0));
    return image;
}

// Draws a black shadow at alpha 0x90 under a fully opaque face, both held still for life_ms; with
// empty text, no text attribute is written.
Element ShadowedText(const std::string& font, const std::string& colour, const std::string& text,
                     double height, int life_ms) {
    auto line = [&](const std::string& tint) {
        Element element("text");
        element.Set("font", font).Set("color", tint).Set("align", "center");
        if (!text.empty()) {
            element.Set("text", text);
        }
        return element;
    };
    // The text's place is the top of its line: both lines are lifted by half
    // their height, the shadow a little less and to the right.
    const double lift = -height / 2;
    std::vector<Element> shadow;
    shadow.push_back(line("00000090"));
    std::vector<Element> face;
    face.push_back(line(colour + "ff"));
    Element group("effect");
    group.Add(Affine({{0, 1, 1, 2, lift + 2}, {life_ms, 1, 1, 2, lift + 2}}, std::move(shadow)));
    group.Add(Affine({{0, 1, 1, 0, lift}, {life_ms, 1, 1, 0, lift}}, std::move(face)));
    return group;
}

Element Effect(std::vector<Element> children) {
    Element effect("effect");
    for (Element& child : children) {
        effect.Add(std::move(child));
    }
    return effect;
}

std::vector<Element> One(Element element) {
    std::vector<Element> list;
    list.push_back(std::move(element));
    return list;
}

// The minimum speed is 40% of `speed`; for example 200 gives a range of 80 to 200.
Burst Sparks(const std::string& colour, int count, double speed) {
    Burst burst;
    burst.colour = colour;
    burst.count = count;
    burst.speed_min = speed * 0.4;
    burst.speed_max = speed;
    return burst;
}

Burst Glints(const std::string& colour, int count, double speed) {
    Burst burst = Sparks(colour, count, speed);
    burst.picture = "glint";
    burst.size = 18;
    burst.start_size = 1.1;
    burst.end_size = 0.3;
    burst.spin = 4;
    burst.energy_min = 0.5;
    burst.energy_max = 0.9;
    return burst;
}

// Grows from 0.3 to 1 while near-opaque, then to 1.15 as it fades out. The middle key uses integer
// division, so a life of 500 puts it at 166 ms.
Element Flash(const std::string& colour, double w, double h, int life_ms) {
    return Affine({{0, 0.3, 0.3, 0, 0, 0, 1, colour},
                   {life_ms / 3, 1, 1, 0, 0, 0, 0.9, colour},
                   {life_ms, 1.15, 1.15, 0, 0, 0, 0, colour}},
                  One(Image("data/gfx/particles/glow.png", w, h)));
}

// `shell` is taken by value and its gravity is always set to 160, whatever the caller chose;
// `shells` is written as cycles_count.
Element Fireworks(Burst shell, int period_ms, int shells,
                  const std::vector<std::pair<int, int>>& places) {
    Element runner("random_runner");
    runner.Set("period", period_ms).Set("count", 1).Set("cycles_count", shells);
    Element points("points");
    for (const auto& [x, y] : places) {
        points.Add(Element("point").Set("x", x).Set("y", y));
    }
    runner.Add(points);
    shell.gravity = 160;
    Element running("running_effect");
    running.Add(Particles(shell));
    runner.Add(running);
    return runner;
}

// Every file is attempted even after a failure; the result is false if any write failed.
bool WriteEffectFiles(const std::string& folder, const NamedEffects& files) {
    bool ok = true;
    for (const auto& [name, effect] : files) {
        ok &= WriteFile(folder + "/" + name + ".xml", effect.Document());
    }
    return ok;
}

}  // namespace content
