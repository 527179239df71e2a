#include <memory>

#include "app/script_globals.h"
#include "core/log.h"
#include "script/stack_base.h"

int main() {
    QUILL_SCRIPT_INIT_STACK();
    core::Log* log = core::Log::Instance();
    log->SetWriter(std::make_unique<core::Log::FileWriter>("log.txt"));
    log->Printf("Quillmere started");
    app::RegisterGlobalFunctions();
    return 0;
}
