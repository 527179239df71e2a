#include "script/global_bodies.h"

#include <cstdint>
#include <string>

#include "core/log.h"
#include "io/loader.h"
#include "script/engine.h"
#include "script/ruby_text.h"

// The log and script loading.
namespace script::globals {

// Only a String is written; any other value is ignored.
VALUE Log(const VALUE* arguments) {
    if (RB_TYPE_P(arguments[0], T_STRING)) {
        core::Log::Instance()->Write(RubyTextBytes(arguments[0]));
    }
    return Qnil;
}

namespace {

// Files that require each other would nest until the interpreter's stack gave
// out, and its overflow handler can stop inside the allocator; no shipped
// script nests more than a few deep.
constexpr int32_t kMaxRequireDepth = 16;
int32_t require_depth = 0;

}  // namespace

// Takes the place of the interpreter's own require: the file comes from the
// game's data sources, archive included, and is evaluated again on every call.
// Errors inside it are logged by the engine and go no further, so the count of
// requires running always comes back down.
VALUE Require(const VALUE* arguments) {
    if (!RB_TYPE_P(arguments[0], T_STRING)) {
        return Qnil;
    }
    const std::string name = RubyTextBytes(arguments[0]);
    if (require_depth >= kMaxRequireDepth) {
        core::Log::Instance()->Printf("require: Error: %s refused: requires nested more than %d deep",
                                      name.c_str(), kMaxRequireDepth);
        return Qnil;
    }
    struct Nested {
        Nested() { ++require_depth; }
        ~Nested() { --require_depth; }
    } nested;
    core::Log::Instance()->Printf("require: loading %s", name.c_str());
    core::ptr<io::IStream> stream = io::Loader::Instance()->Load(name);
    if (!stream) {
        core::Log::Instance()->Printf("require: Error: Can't load %s", name.c_str());
        return Qnil;
    }
    std::string code;
    if (stream->CanRead() && stream->GetSize() > 0) {
        code.resize(static_cast<size_t>(stream->GetSize()));
        const int32_t read = stream->Read(code.data(), static_cast<uint32_t>(code.size()));
        code.resize(read > 0 ? static_cast<size_t>(read) : 0);
    }
    Engine::Instance()->Eval(code);
    return Qnil;
}

}  // namespace script::globals
