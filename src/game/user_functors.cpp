/*
 * Registers user-list commands with the functor factory. Each functor it creates holds one action,
 * and when run it hands that action the process-wide Users list and the current text of the
 * context value "$".
 */
#include "game/user_functors.h"

#include <string>

#include "core/context.h"
#include "core/functor.h"
#include "core/functor_factory.h"
#include "game/users.h"

namespace game {

namespace {

using Action = void (*)(Users& users, const std::string& name);

class UserListFunctor : public core::Functor {
public:
    explicit UserListFunctor(Action action) : action_(action) {}
    // "$" is read when the functor runs, not when it is made, so it picks up the name left just
    // before the run.
    void operator()() override {
        action_(*Users::Instance(), core::Context::Instance()->Get("$").ToString());
    }

private:
    Action action_;
};

void Register(const char* name, Action action) {
    core::FunctorFactory::Instance()->RegisterCreator(
        name, [action](const std::string&) { return new UserListFunctor(action); });
}

}  // namespace

void RegisterUserFunctors() {
    Register("add_user", [](Users& users, const std::string& name) {
        users.Add(core::ptr<User>(new User(name)));
    });
    Register("del_user", [](Users& users, const std::string& name) { users.Delete(name); });
    Register("sel_user", [](Users& users, const std::string& name) { users.Select(name); });
}

}  // namespace game
