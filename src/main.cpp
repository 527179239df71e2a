#include <memory>

#include "app/velk_app.h"
#include "audio/mixer_output.h"
#include "core/file_work.h"
#include "core/log.h"
#include "platform/command_line.h"
#include "os/abrupt_end.h"
#include "os/quit_signals.h"
#include "os/single_instance.h"
#include "platform/platform.h"
#include "platform_sdl/platform_sdl.h"
#include "platform/user_data_folder.h"
#include "render/render.h"
#include "render/render_gl.h"
#include "script/ruby_sanitizer_options.h"
#include "script/stack_base.h"

int main(int argc, char** argv) {
    QUILL_SCRIPT_INIT_STACK();
    platform::ProcessCommandLine() = platform::CommandLine(argc, argv);

    // Before the log file is opened, so that a second start leaves the
    // running game's log (and its earlier lines in log.old.txt) alone.
    os::SingleInstance instance(platform::UserDataFolder(0, "Quillmere"));
    if (!instance.IsFirst()) {
        instance.AskFirstToRaise();
        return 0;
    }

    // When the log begins anew past its size limit, the last words of an
    // abrupt end follow it into the new file.
    core::Log::Instance()->SetWriter(std::make_unique<core::Log::FileWriter>(
        "log.txt", core::Log::FileWriter::kDefaultSizeLimit, os::RepointAbruptEndLog));
    os::SetAbruptEndLog("log.txt");
    os::InstallQuitSignals();
    // The deadline leaves out the interpreter's thread's waiting for files,
    // as the script time limit does; before the interpreter starts, no
    // thread's waiting counts.
    os::SetQuitClockSource([] {
        const core::FileWork::Reading reading = core::FileWork::Read();
        return os::QuitClockReading{reading.now_ns, reading.done_ns};
    });
    os::StartQuitDeadline();

    auto* platform_sdl = new platform::PlatformSDL;
    platform::Platform::Instance()->SetImplementation(platform_sdl);
    platform_sdl->ListenForRaiseRequests(&instance);
    // Finding the sound output (or that there is none) takes about as long
    // as making the window; the audio device takes the result.
    platform_sdl->BeginAlongsideWindow(audio::MixerOutput::OpenAhead);

    render::RenderGL device;
    render::Render::Instance()->SetImplementation(&device);

    VelkApp application;
    platform::Platform::Instance()->Run(&application);
    render::Render::Instance()->SetImplementation(nullptr);
    return application.ExitCode();
}
