#pragma once

#include <cstdint>
#include <memory>

#include "gui/drawable_window.h"
#include "render/render_modes.h"

namespace render {
class GridMesh;
}

namespace gui {

// A picture laid over a grid mesh the size of the window, its vertices
// moved every frame by a wave of the time since the window was built:
// "waves1" circles every vertex about its rest, the anti-diagonals in step;
// "vwaves" sways the rows up and down, the bottom most.
class DMesh : public DrawableWindow {
public:
    enum Function : int32_t {
        Waves1 = 0,
        VWaves = 1,
    };

    // "param0" to "param4", "mesh_w", "mesh_h", "texture", "filtering" and
    // "function". A "param1" of 0 is raised to 1; without a texture that
    // loads the mesh is logged and never drawn.
    explicit DMesh(const TiXmlElement* element);
    ~DMesh() override;
    static void Register();

    // The wave at the time now; no children, no "on_update", no state switch.
    void Update() override;
    void Draw() override;

    std::unique_ptr<render::GridMesh> mesh;
    uint32_t created = 0;
    uint32_t mesh_w = 10;
    uint32_t mesh_h = 10;
    float param0 = 1.0f;  // phase speed, radians per second
    float param1 = 1.0f;  // grid steps per radian
    float param2 = 1.0f;  // amplitude in pixels
    float param3 = 1.0f;
    float param4 = 1.0f;
    render::FilterMode filtering = render::FilterMode::None;
    int32_t function = Waves1;
};

}  // namespace gui
