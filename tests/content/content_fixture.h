#pragma once

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scale_checking_device.h"
#include "support/log_capture.h"
#include "support/scripted_ticks.h"
#include "support/working_folder.h"

namespace contenttest {

// The values of one attribute on the elements of a kind anywhere in an XML
// file; a file that does not parse fails the test.
std::set<std::string> AttributesIn(const std::string& file, const char* tag, const char* name);

// A device that also keeps vertex buffers, so text meshes and particle
// batches are made and drawn as on a real device; it counts the textured
// vertex-buffer draws.
class ContentDevice : public ScaleCheckingDevice {
public:
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override;
    void DrawVertexBuffer(render::IVertexBuffer* buffer, render::ITexture* texture) override;
    void DrawTile(const math::Rect& rect, const render::Tile& tile) override;

    int textured_buffer_draws = 0;
    int textured_tile_draws = 0;
};

// The game's own data, read from the repository's root through the engine's
// loaders, as start-up sets them up: effects registered, samples below
// "data/sfx/", fonts below "data/fonts/".
class ContentTest : public testing::Test {
protected:
    ContentTest();
    ~ContentTest() override;
    // Started outside the repository, a test fails here with where it
    // looked, rather than on its first missing file or in a crash on a
    // document that is not there.
    void SetUp() override;

    // The files of a data folder ("data/effects") and of its subfolders, as
    // resource names, sorted.
    static std::vector<std::string> FilesIn(const std::string& folder);
    // Log lines other than the loaders' own progress lines.
    std::vector<std::string> UnexpectedLogLines() const;
    // Files the loader was asked for that do not exist.
    std::vector<std::string> MissingLoads() const;
    // Moves the game clock on by `ms`.
    void Advance(uint32_t ms);

    testsupport::WorkingFolder folder_;
    testsupport::LogCapture log_;
    testsupport::ScriptedTicks ticks_{1000};
    // A new device for each test, at the one address every test's device
    // takes: the effects that the game loads once for the process (the win
    // effect) keep the device they were loaded with.
    ContentDevice& device_;
};

}  // namespace contenttest
