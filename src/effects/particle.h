#pragma once

namespace effects {

// One particle of a particle system. Times are in the system's time units.
struct Particle {
    float initial_energy = 0.0f;  // divides the energy into the fading ratio
    float energy = 0.0f;          // erased once it is 0 or less
    float angle = 0.0f;           // radians
    float x = 0.0f;               // absolute, in the system's drawing space
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float ax = 0.0f;
    float ay = 0.0f;
    float radial = 0.0f;      // along the line from the system's position; negative pulls in
    float tangential = 0.0f;  // across that line
    float spin = 0.0f;        // radians per time unit
};

}  // namespace effects
