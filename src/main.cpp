#include <memory>

#include "core/log.h"

int main() {
    core::Log* log = core::Log::Instance();
    log->SetWriter(std::make_unique<core::Log::FileWriter>("log.txt"));
    log->Printf("Quillmere started");
    return 0;
}
