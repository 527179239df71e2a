#include "content_xml/garden_effects.h"

#include <utility>
#include <vector>

#include "content_xml/effect_parts.h"
#include "content_xml/xml_element.h"

namespace content {

namespace {

// The holder's centre, where the particles' birth areas are measured from.
constexpr double kCentreX = 400, kCentreY = 300;

struct Flock {
    std::string sprite;  // under data/sprites/
    int count;
    double x, y;                      // where the flock starts
    double bound_x, bound_y, bound_w, bound_h;  // where it keeps to
    double min_speed, max_speed;
    double vis_distance, min_distance;
    double cohesion, separation, alignment, from_mouse;
};

Element Boids(const Flock& flock) {
    Element boids("boids");
    boids.Set("x", flock.x)
        .Set("y", flock.y)
        .Set("filename", "data/sprites/" + flock.sprite + ".xml")
        .Set("count", flock.count)
        .Set("min_speed", flock.min_speed)
        .Set("max_speed", flock.max_speed)
        .Set("min_distance", flock.min_distance)
        .Set("vis_distance", flock.vis_distance)
        .Set("cohesion_k", flock.cohesion)
        .Set("separation_k", flock.separation)
        .Set("alignment_k", flock.alignment)
        .Set("from_mouse_k", flock.from_mouse);
    boids.Add(Element("bound")
                  .Set("x", flock.bound_x)
                  .Set("y", flock.bound_y)
                  .Set("w", flock.bound_w)
                  .Set("h", flock.bound_h));
    return boids;
}

// A birth area given in screen coordinates, measured from the holder's centre.
void BornIn(Burst& burst, double left, double top, double w, double h) {
    burst.area_w = w;
    burst.area_h = h;
    burst.area_dx = left + w / 2 - kCentreX;
    burst.area_dy = top + h / 2 - kCentreY;
}

// A flight from one point of the screen to another, again and again, a
// period apart, for as long as the garden is shown. A runner at the
// holder's centre places each copy, with every part of it, at the start.
struct Flight {
    double from_x, from_y, to_x, to_y;
    int period_ms;
};
Element FlightForever(const Flight& flight, double speed, double bow, std::vector<Element> parts, Element finish) {
    Element fly("fly");
    fly.Set("to_x", flight.to_x).Set("to_y", flight.to_y).Set("speed", speed).Set("disp", bow).Set("rf", bow);
    for (Element& part : parts) {
        fly.Add(std::move(part));
    }
    fly.Add(std::move(finish));
    Element runner("random_runner");
    runner.Set("x", kCentreX).Set("y", kCentreY).Set("loop", "1").Set("period", flight.period_ms).Set("count", 1);
    Element points("points");
    points.Add(Element("point").Set("x", flight.from_x - kCentreX).Set("y", flight.from_y - kCentreY));
    runner.Add(std::move(points));
    Element running("running_effect");
    running.Add(std::move(fly));
    runner.Add(std::move(running));
    return runner;
}

// Dragonflies darting over the pond.
Element Dragonflies() {
    return Effect(Boids({"dragonfly", 4, 400, 420, 100, 320, 600, 220, 60, 200, 160, 40, 0.3, 0.6, 0.25, 0.6}));
}

// Sun glinting on the water.
Element WaterGlints() {
    Burst glints = Glints("fff3d9", 1, 6);
    glints.period_ms = 150;
    glints.size = 14;
    BornIn(glints, 20, 330, 760, 220);
    return Effect(Particles(glints));
}

// A leaf turning slowly as it drifts.
Element Leaf(const std::string& tint) {
    return Affine({{0, 1, 1, 0, 0, 0, 1, tint}, {1500, 1, 1, 0, 0, 180, 1, tint}, {3000, 1, 1, 0, 0, 360, 1, tint}},
                  One(Image("data/gfx/particles/leaf.png", 22, 22)), true);
}

// Leaves carried across the garden on the breeze.
Element DriftingLeaves(const std::string& tint) {
    std::vector<Element> flights;
    for (const Flight& flight : {Flight{-20, 140, 820, 260, 4300}, Flight{-20, 240, 820, 120, 5300},
                                 Flight{-20, 60, 820, 330, 6100}}) {
        flights.push_back(FlightForever(flight, 70, 0.12, One(Leaf(tint)), Element("finish_effect")));
    }
    return Effect(std::move(flights));
}

Element Butterflies() {
    return Effect(Boids({"butterfly", 6, 400, 260, 80, 120, 640, 300, 30, 100, 140, 36, 0.3, 0.7, 0.15, 0.8}));
}

// Petals drifting down from above the screen.
Element Petals() {
    Burst petals = Sparks("ff9cc4", 1, 70);
    petals.picture = "petal";
    petals.alpha = 0.95;
    petals.size = 14;
    petals.start_size = 1;
    petals.end_size = 0.8;
    petals.speed_min = 40;
    petals.direction = 80;
    petals.spread = 40;
    petals.gravity = 8;
    petals.spin = 2.5;
    petals.energy_min = 7;
    petals.energy_max = 10;
    petals.period_ms = 140;
    BornIn(petals, -30, -20, 860, 0);
    return Effect(Particles(petals));
}

// Fireflies glowing up and fading over the water and the grass.
Element Fireflies() {
    Burst glow = Sparks("d8ff7a", 1, 24);
    glow.speed_min = 6;
    glow.size = 16;
    glow.start_size = 0.4;
    glow.end_size = 1;
    glow.energy_min = 2.5;
    glow.energy_max = 4;
    glow.period_ms = 110;
    BornIn(glow, 20, 210, 760, 300);
    return Effect(Particles(glow));
}

Element FireflySwarm() {
    return Effect(Boids({"firefly", 7, 300, 420, 60, 280, 680, 260, 12, 50, 120, 30, 0.2, 0.5, 0.1, 0.5}));
}

// Stars falling now and then across the night sky, with a trail, bursting
// into glints where they end.
Element ShootingStars() {
    std::vector<Element> flights;
    for (const Flight& flight : {Flight{60, 40, 320, 150, 4100}, Flight{420, 20, 700, 130, 6700},
                                 Flight{180, 140, 420, 240, 9100}}) {
        Burst trail = Sparks("fff3d9", 1, 10);
        trail.speed_min = 0;
        trail.size = 10;
        trail.energy_min = 0.3;
        trail.energy_max = 0.5;
        trail.period_ms = 16;
        std::vector<Element> parts;
        parts.push_back(Image("data/gfx/particles/glint.png", 20, 20));
        parts.push_back(Particles(trail));
        Element finish("finish_effect");
        finish.Add(Particles(Glints("fff3d9", 6, 60)));
        flights.push_back(FlightForever(flight, 420, 0.03, std::move(parts), std::move(finish)));
    }
    return Effect(std::move(flights));
}

}  // namespace

bool WriteGardenEffects(const std::string& out) {
    NamedEffects files;
    files.emplace_back("dragonflies", Dragonflies());
    files.emplace_back("water_glints", WaterGlints());
    files.emplace_back("drifting_leaves", DriftingLeaves("8cc872"));
    files.emplace_back("butterflies", Butterflies());
    files.emplace_back("petals", Petals());
    files.emplace_back("fireflies", Fireflies());
    files.emplace_back("firefly_swarm", FireflySwarm());
    files.emplace_back("shooting_stars", ShootingStars());
    return WriteEffectFiles(out + "/effects/garden", files);
}

}  // namespace content
