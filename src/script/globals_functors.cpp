#include "script/global_bodies.h"

#include <string>

#include "core/functor_factory.h"
#include "core/log.h"
#include "script/global_arguments.h"

// Named functors: how scripts run the game's commands, screen switches among them.
namespace script::globals {

VALUE CallFunctor(const VALUE* arguments) {
    const std::string commands = TextArgument(arguments[0]);
    core::ptr<core::Functor> functor = core::FunctorFactory::Instance()->Create(commands);
    if (!functor) {
        core::Log::Instance()->Printf("Error: no functor '%s'", commands.c_str());
        return Qnil;
    }
    (*functor)();
    return Qnil;
}

}  // namespace script::globals
