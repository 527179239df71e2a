#pragma once

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "gui/container.h"
#include "gui/drawable_window.h"
#include "support/log_capture.h"
#include "support/recording_render.h"
#include "support/scripted_ticks.h"
#include "support/temp_dir.h"

namespace guitest {

// The recording device writing tiles down with the colour that reaches the
// screen: what a translucent parent or an animation leaves on the windows
// drawn after it shows in the record.
class GuiRender : public testsupport::RecordingRender {
public:
    void DrawTile(const math::Rect& rect, const render::Tile& tile) override;
};

// A window drawn as one tile of its colour over its rect (tag "probe").
class ProbeWindow : public gui::DrawableWindow {
public:
    using DrawableWindow::DrawableWindow;
    static void Register();
    void Draw() override;
};

// The window types of the framework and the probe registered, the recording
// device installed, files read from the fixture screens first and then from
// a temporary folder, the game time set by the test, every log line kept.
class GuiTest : public ::testing::Test {
protected:
    GuiTest();
    ~GuiTest() override;

    // A full-screen container holding the windows and handlers of the file.
    core::ptr<gui::Container> Load(const std::string& file);
    // The same for a file written with that body into the temporary folder.
    core::ptr<gui::Container> LoadText(const std::string& body);
    // An element parsed from the text, kept alive by the fixture.
    const TiXmlElement* Element(const std::string& xml);
    // The game clock at t.
    void SetTime(uint32_t t);
    // A script global as the interpreter inspects it.
    std::string Global(const std::string& name);
    // The log lines that start with the prefix.
    std::vector<std::string> LinesStartingWith(const std::string& prefix) const;

    testsupport::TempDir dir_;
    testsupport::ScriptedTicks ticks_{1000};
    GuiRender render_;
    testsupport::LogCapture log_;

private:
    std::vector<core::ptr<TiXmlDocument>> documents_;
    int file_count_ = 0;
};

// The children of a window by name, front (newest) first.
std::vector<std::string> ChildNames(const gui::Window& window);

}  // namespace guitest
