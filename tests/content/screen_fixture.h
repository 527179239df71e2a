#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/content_fixture.h"
#include "core/functor.h"
#include "core/ptr.h"
#include "support/temp_dir.h"

namespace gui {
class Window;
}

namespace contenttest {

// The game's screens as the game shows them: the shipped data read through
// the window factory with every window type of the game, the interpreter with
// the global script functions and script classes, the English messages, the
// level set and the power-ups, and the player profiles in a temporary folder.
class ScreenTest : public ContentTest {
protected:
    ScreenTest();
    ~ScreenTest() override;

    // Loads the screen file with clearing, as a screen switch ends, then runs
    // that many frames of 40 ms.
    void Show(const std::string& file, int frames = 3);
    // One frame: the clock moves on, the windows update and draw.
    void Frame(uint32_t ms = 40);
    // The value of the code's last expression, as the interpreter prints it
    // (to_s); "" when the code raised (which the engine logs).
    std::string Eval(const std::string& code);
    // A selected player with these options.
    void AddPlayer(const std::string& name, const std::map<std::string, std::string>& options);
    // The window at the path below the root; fails the test when there is none.
    gui::Window& At(const std::string& path);
    // What a label or name box at the path shows.
    std::string TextAt(const std::string& path);
    // Log lines from the one at that index on (and after the set-up's), other than the loaders'
    // progress and the lines the windows, the board and the profiles write
    // about their own comings and goings.
    std::vector<std::string> Complaints(size_t first_line = 0) const;

    testsupport::TempDir home_;

private:
    // What the set-up itself logged.
    size_t set_up_lines_ = 0;
};

// Notes the screen functors the scripts call, by name, instead of switching.
class NotingFunctor : public core::Functor {
public:
    NotingFunctor(std::string name, std::vector<std::string>* calls)
        : name_(std::move(name)), calls_(calls) {}
    void operator()() override { calls_->push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>* calls_;
};

// Every screen file below data/gui of the repository the tests read, the
// styles excepted, by the name the game loads it by, sorted; none when the
// folder cannot be read.
std::vector<std::string> ScreenFiles();

// A file name's ending, such as ".xml".
bool EndsWith(const std::string& text, const std::string& end);

}  // namespace contenttest
