/*
 * Turns the text log of a recording render device into short lines a test can compare: world
 * translations, filled rectangles and drawn text meshes. Tests first register names for text
 * meshes, keyed by the recorded address of each mesh's vertices. A later DrawVertexBuffer call
 * naming the same address is then reported by that name.
 */
#include "draw_summary.h"

#include <sstream>

#include "render/text_mesh.h"
#include "support/recording_render.h"

namespace guitest {

void MeshNames::Name(const render::TextMesh* mesh, const std::string& name) {
    if (mesh != nullptr) {
        // The key is the address as RecordingRender prints it, so it matches the word after
        // DrawVertexBuffer. Naming the same mesh twice keeps the later name.
        names_[testsupport::RecordingRender::Address(mesh->vertices)] = name;
    }
}

std::vector<std::string> MeshNames::Summary(const std::vector<std::string>& calls) const {
    std::vector<std::string> summary;
    for (const std::string& call : calls) {
        std::istringstream words(call);
        std::string verb;
        words >> verb;
        if (verb == "MultiplyWorld") {
            // Row by row: the translation stands at the end of the first two rows.
            float m[16] = {};
            for (float& value : m) {
                words >> value;
            }
            std::ostringstream at;
            // Missing words leave zeros in m, so a short MultiplyWorld line reports "at 0 0"
            // instead of failing.
            at << "at " << m[3] << " " << m[7];
            summary.push_back(at.str());
        } else if (verb == "FillRect") {
            float edges[4] = {};
            for (float& edge : edges) {
                words >> edge;
            }
            std::ostringstream bar;
            bar << "bar " << edges[0] << " " << edges[1] << " " << edges[2] << " " << edges[3];
            summary.push_back(bar.str());
        } else if (verb == "DrawVertexBuffer") {
            std::string address;
            words >> address;
            const auto named = names_.find(address);
            summary.push_back("text " + (named == names_.end() ? "?" : named->second));
        }
    }
    return summary;
}

}  // namespace guitest
