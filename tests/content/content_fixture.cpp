/*
 * Implements the content fixture and its helpers. A device hands out in-memory vertex buffers and
 * counts textured draws. The fixture installs that device as the renderer, points samples and
 * fonts at data/ and starts a fresh clock. Further helpers list data files, gather attribute
 * values from XML and filter the captured log.
 */
#include "content/content_fixture.h"

#include <algorithm>
#include <filesystem>

#include <tinyxml.h>

#include "audio/sample_cache.h"
#include "core/clock.h"
#include "effects/effect_factory.h"
#include "render/font_manager.h"
#include "render/ivertex_buffer.h"
#include "render/render.h"
#include "render/tile.h"
#include "support/device_for_the_run.h"
#include "support/loader_log.h"
#include "support/memory_vertex_buffer.h"
#include "support/source_dir.h"

namespace contenttest {

namespace {

namespace fs = std::filesystem;

}  // namespace

std::set<std::string> AttributesIn(const std::string& file, const char* tag, const char* name) {
    TiXmlDocument document(file);
    std::set<std::string> values;
    if (!document.LoadFile()) {
        ADD_FAILURE() << file << " is not well-formed XML: " << document.ErrorDesc();
        return values;
    }
    // Walks the whole tree depth-first with an explicit stack; the set keeps each value once, so
    // order and repeats are lost.
    std::vector<const TiXmlElement*> pending = {document.RootElement()};
    while (!pending.empty()) {
        const TiXmlElement* element = pending.back();
        pending.pop_back();
        if (element->ValueStr() == tag && element->Attribute(name) != nullptr) {
            values.insert(element->Attribute(name));
        }
        for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            pending.push_back(child);
        }
    }
    return values;
}

render::IVertexBuffer* ContentDevice::CreateVertexBuffer(uint32_t count) {
    // The base still sees the request, but the buffer returned is a MemoryVertexBuffer, whose
    // vertices the colour check can read.
    ScaleCheckingDevice::CreateVertexBuffer(count);
    return new testsupport::MemoryVertexBuffer(count);
}

void ContentDevice::DrawVertexBuffer(render::IVertexBuffer* buffer, render::ITexture* texture) {
    ScaleCheckingDevice::DrawVertexBuffer(buffer, texture);
    // A null or empty buffer, or an untextured draw, is not counted.
    if (buffer != nullptr && buffer->GetCount() > 0 && texture != nullptr) {
        ++textured_buffer_draws;
    }
}

void ContentDevice::DrawTile(const math::Rect& rect, const render::Tile& tile) {
    ScaleCheckingDevice::DrawTile(rect, tile);
    if (tile.GetTexture()) {
        ++textured_tile_draws;
    }
}

ContentTest::ContentTest()
    : folder_(testsupport::SourceDir()),
      device_(testsupport::DeviceForTheRun<ContentDevice>::Renew()) {
    // The destructor sets the implementation back to null, so the renderer does not keep pointing
    // at this test's device.
    render::Render::Instance()->SetImplementation(&device_);
    audio::SampleCache::Instance()->SetFolder("data/sfx/");
    render::FontManager::Instance()->SetFolder("data/fonts/");
    effects::RegisterEffects();
    // The clock never runs back: one left ahead by an earlier test would
    // stand still until the scripted ticks caught up with it.
    core::Clock::Destroy();
    core::Clock::Instance()->Update();
}

ContentTest::~ContentTest() {
    render::Render::Instance()->SetImplementation(nullptr);
}

void ContentTest::SetUp() {
    ASSERT_TRUE(fs::is_directory("data"))
        << "no data folder in " << fs::current_path().string()
        << "; the tests read the repository that QUILL_SOURCE_DIR names, or the working folder";
}

std::vector<std::string> ContentTest::FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Kept relative to the folder given, so names read as resource names such as
            // data/effects/score.xml, with forward slashes.
            names.push_back(entry.path().generic_string());
        }
    }
    // Sorted so tests walk files in the same order on every file system.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ContentTest::UnexpectedLogLines() const {
    return testsupport::WithoutLoaderProgress(log_.Lines());
}

std::vector<std::string> ContentTest::MissingLoads() const {
    return testsupport::MissingLoads(log_.Lines());
}

void ContentTest::Advance(uint32_t ms) {
    // The ticks move first and the clock then reads them; without Update the game would still see
    // the old time.
    ticks_.Advance(ms);
    core::Clock::Instance()->Update();
}

}  // namespace contenttest
