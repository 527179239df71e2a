#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/application.h"
#include "cursor/software_cursor.h"
#include "platform/frame_counter.h"

namespace render {
class IRender;
}

// The game's application object, the one object the platform's run loop
// drives: its start-up builds every service and shows the splash screen, its
// step runs one frame, activation switches the frame rate and the sound, and
// its screen switches (the named functors "preload_main" and the rest) show a
// loading screen while the next screen's resources load.
class VelkApp : public platform::Application {
public:
    VelkApp();
    ~VelkApp() override;

    // Every service in its order, then the first screen (velk_app_start_up.cpp).
    void StartUp() override;
    // One frame: clock, frame limit, windows, effects, scene, cursor.
    void Step() override;
    void Quit() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDisplayModeChanged() override;
    // Ends the game after the current frame; the target of the functor "exit".
    void Exit();

    // Screen switching (velk_app_screens.cpp). Shows the loading screen with
    // its overlay and loads every resource named in "data/preload_" + the list
    // name, one presented frame per resource, while the shared value
    // "reload_progress" moves from 0 to 1. A missing list skips all of it.
    void PreloadResources(const std::string& list_name, const std::string& loading_screen,
                          const std::string& overlay_screen);
    // Empties the sound and texture caches, preloads the list behind
    // "data/gui/load.xml", then shows the screen file alone. A switch asked
    // for while another one runs is refused and logged.
    void ShowScreen(const std::string& list_name, const std::string& screen_file,
                    bool load_board_resources);
    // The functor "preload": the main menu's list behind the logo screens.
    void PreloadAtStart();
    // The end of the start-up: the player's display mode and the splash
    // screen. A splash screen that cannot be loaded (no file, no "gui"
    // element) ends the game with a failure code, said in the log and on
    // standard error.
    void ShowFirstScreen();

    // The targets of the screen functors, one per screen.
    void ShowMain();
    void ShowMap();
    void ShowCustom();
    void ShowGame();
    void ShowJigsaw();
    void ShowGallery();
    void ShowGarden();
    void ShowGarden2();
    void ShowGarden3();
    void ShowShop();

private:
    // The steps of the start-up that read settings or files.
    void ReadConfiguration(const std::string& user_folder);
    void SetUpResourceSources();
    void PublishSettings(bool fullscreen);
    void InstallDevices(bool fullscreen);
    void RegisterTypesAndScripts();
    void ReadFrameLimits();
    void DressWindow();
    void ReadDetailExceptionsAndLanguage();
    void RegisterFunctors();
    void LoadPlayerData(const std::string& user_folder);

    // The installed render device, with the 800 x 600 logical projection.
    void TakeRenderDevice();
    // Begins the scene and clears it; a lost device skips the clearing.
    void BeginScene();
    // Held while a screen switch runs: a switch in progress refuses another
    // one, which would otherwise run inside the first one's loading frames.
    // The switch ends at End or, whichever way it leaves, at the end of the
    // guard's scope, so a preload that throws leaves later switches free.
    class SwitchGuard {
    public:
        SwitchGuard(VelkApp& app, const std::string& what);
        ~SwitchGuard() { End(); }
        SwitchGuard(const SwitchGuard&) = delete;
        SwitchGuard& operator=(const SwitchGuard&) = delete;
        // False when another switch was running (this one must do nothing)
        // or after End.
        bool Held() const { return held_; }
        void End();

    private:
        bool& switching_;
        bool held_;
    };

    render::IRender* render_device_ = nullptr;
    platform::FrameCounter frame_counter_;
    uint32_t active_fps_limit_ = 100;
    uint32_t inactive_fps_limit_ = 15;
    std::unique_ptr<platform::SoftwareCursor> cursor_;
    bool switching_ = false;
};
