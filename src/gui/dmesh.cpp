/*
 * Shows a textured grid mesh whose vertices a wave moves each frame, with timing measured from
 * when the window was built. The constructor reads the wave parameters, grid size, texture, filter
 * and function from the element. It builds the GridMesh at the window's size, then takes back the
 * cell counts the mesh settled on. Update writes every vertex offset between Lock and Unlock. Draw
 * shifts the world to the window's top-left corner and draws the mesh under the chosen filter.
 */
#include "gui/dmesh.h"

#include <tinyxml.h>

#include <cmath>
#include <string>

#include "core/clock.h"
#include "core/log.h"
#include "core/text_convert.h"
#include "gui/window_factory.h"
#include "math/matrix4.h"
#include "render/grid_mesh.h"
#include "render/irender.h"
#include "render/texture_manager.h"

namespace gui {

namespace {

// An absent or unknown word gives None, and Draw then leaves the device's filtering as it is.
render::FilterMode ParseFiltering(const std::string& word) {
    if (word == "point") {
        return render::FilterMode::Point;
    }
    if (word == "linear") {
        return render::FilterMode::Linear;
    }
    if (word == "anisotropic") {
        return render::FilterMode::Anisotropic;
    }
    return render::FilterMode::None;
}

}  // namespace

DMesh::DMesh(const TiXmlElement* element)
    : DrawableWindow(element), created(core::Clock::Instance()->Now()) {
    // Each attribute present overwrites the default of 1 that the header gives its field; absent
    // ones keep it.
    const std::pair<const char*, float*> params[] = {{"param0", &param0},
                                                     {"param1", &param1},
                                                     {"param2", &param2},
                                                     {"param3", &param3},
                                                     {"param4", &param4}};
    for (const auto& [attribute, param] : params) {
        if (const char* text = element->Attribute(attribute)) {
            *param = core::ParseFloat(text);
        }
    }
    // The wave divides by it.
    if (param1 == 0.0f) {
        core::Log::Instance()->Printf("DMesh #%s: param1 0 raised to 1", name.c_str());
        param1 = 1.0f;
    }
    if (const char* text = element->Attribute("mesh_w")) {
        mesh_w = core::ParseUInt(text);
    }
    if (const char* text = element->Attribute("mesh_h")) {
        mesh_h = core::ParseUInt(text);
    }
    core::ptr<render::ITexture> texture;
    const char* texture_name = element->Attribute("texture");
    if (texture_name != nullptr) {
        texture = render::TextureManager::Instance()->Get(texture_name);
    }
    if (!texture) {
        core::Log::Instance()->Printf("DMesh #%s: no texture%s%s, nothing is shown", name.c_str(),
                                      texture_name == nullptr ? "" : " ",
                                      texture_name == nullptr ? "" : texture_name);
    }
    // The mesh is built even when there is no texture, so Update and Draw never meet a null mesh.
    mesh = std::make_unique<render::GridMesh>(mesh_w, mesh_h, texture,
                                              math::Vector2(rect.Width(), rect.Height()));
    // The mesh made its sides usable.
    mesh_w = mesh->GetCellsX();
    // Update loops over these counts, so they must match the vertex grid the mesh actually holds.
    mesh_h = mesh->GetCellsY();
    // An unknown filtering word falls back to None.
    if (const char* text = element->Attribute("filtering")) {
        filtering = ParseFiltering(text);
    }
    // Any function text other than "vwaves" selects Waves1.
    if (const char* text = element->Attribute("function")) {
        function = std::string(text) == "vwaves" ? VWaves : Waves1;
    }
}

DMesh::~DMesh() = default;

void DMesh::Register() {
    WindowFactory::Instance()->Register("dmesh", &CreateFromElement<DMesh>);
}

void DMesh::Update() {
    // The elapsed clock difference is divided by 1000 to give seconds, which is what param0's
    // radians-per-second scale expects.
    const float t = static_cast<float>(core::Clock::Instance()->Now() - created) / 1000.0f;
    const math::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    mesh->Lock();
    // A grid of n cells has n + 1 vertices along that side, hence the inclusive bounds: with 10
    // cells, i runs from 0 to 10.
    for (uint32_t i = 0; i <= mesh_w; ++i) {
        for (uint32_t j = 0; j <= mesh_h; ++j) {
            math::Vector3 offset;
            if (function == VWaves) {
                // The phase depends on the row's distance from the bottom, and the sway grows with
                // j. With mesh_h 10, row 0 moves 0.1 × param2 and row 10 moves 1.1 × param2.
                offset.y = std::sin(t * param0 + static_cast<float>(mesh_h - j) / param1) * param2 *
                           static_cast<float>(j + 1) / static_cast<float>(mesh_h);
            } else {
                // Vertices with equal i + j share a phase, so each anti-diagonal moves together.
                // For example, with param1 1, param0 1 and t 0, vertex (2,3) gets b = 5.
                const float b = static_cast<float>(i + j) / param1 + t * param0;
                // A cosine for x and a sine for y move the vertex on a circle of radius param2
                // around its rest position.
                offset.x = std::cos(b) * param2;
                offset.y = std::sin(b) * param2;
            }
            mesh->SetVertex(i, j, offset, white);
        }
    }
    mesh->Unlock();
}

void DMesh::Draw() {
    // EndDraw is only reached after a successful BeginDraw.
    if (device == nullptr || !BeginDraw()) {
        return;
    }
    device->PushWorld();
    // Mesh vertices are relative to the window's top-left corner.
    device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top, 0.0f));
    if (filtering != render::FilterMode::None) {
        device->SetFiltering(filtering);
    }
    mesh->Draw();
    if (filtering != render::FilterMode::None) {
        // After a filtered draw the device is set to Point, not back to whatever was set before.
        device->SetFiltering(render::FilterMode::Point);
    }
    device->PopWorld();
    EndDraw();
}

}  // namespace gui
