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

// Takes the place of the interpreter's own require: the file comes from the
// game's data sources, archive included, and is evaluated again on every call.
// Errors inside it are logged by the engine and go no further.
VALUE Require(const VALUE* arguments) {
    if (!RB_TYPE_P(arguments[0], T_STRING)) {
        return Qnil;
    }
    const std::string name = RubyTextBytes(arguments[0]);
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
