#include "content_xml/effect_parts.h"

namespace content {

namespace {

Element Pair(const char* tag, const char* a, double x, const char* b, double y) {
    Element element(tag);
    element.Set(a, x).Set(b, y);
    return element;
}

std::string Alpha(double alpha) {
    static const char* const kDigits = "0123456789abcdef";
    const int value = static_cast<int>(alpha * 255.0 + 0.5);
    return std::string{kDigits[value / 16], kDigits[value % 16]};
}

Element Emitter(const Burst& burst) {
    Element emitter("emitter");
    emitter.Set("count", burst.count);
    if (burst.delay_ms > 0) {
        emitter.Set("delay", burst.delay_ms);
    }
    emitter.Set("energy_min", burst.energy_min).Set("energy_max", burst.energy_max);
    // Particles are born at the emitter's point plus (1, 1); the area
    // around it is moved back by that pixel.
    emitter.Add(Element("position")
                    .Set("x", -burst.area_w / 2 - 1)
                    .Set("y", -burst.area_h / 2 - 1)
                    .Set("w", burst.area_w)
                    .Set("h", burst.area_h));
    emitter.Add(Element("speed")
                    .Set("direction", burst.direction)
                    .Set("spread", burst.spread)
                    .Set("min", burst.speed_min)
                    .Set("max", burst.speed_max));
    if (burst.spin != 0) {
        emitter.Add(Pair("spin", "min", -burst.spin, "max", burst.spin));
    }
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

Element Particles(const Burst& burst) {
    return Particles(burst, {burst});
}

Element Particles(const Burst& look, const std::vector<Burst>& emitters) {
    Element system("particle_system");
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

Element Affine(const std::vector<Key>& keys, std::vector<Element> children) {
    Element affine("affine");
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

Element BallFrame(const std::string& sheet, int index, int row) {
    Element image = Image("data/gfx/balls/" + sheet + ".png", 30, 30);
    image.Add(Element("rect")
                  .Set("x", index / 8.0)
                  .Set("y", row / 6.0)
                  .Set("w", 1 / 8.0)
                  .Set("h", 1 / 6.0));
    return image;
}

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

}  // namespace content
