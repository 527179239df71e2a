/*
 * Checks the add_user, sel_user and del_user commands that FunctorFactory creates. Each takes its
 * user name from the "$" value in the shared Context and acts on the Users singleton, which SetUp
 * points at users.dat in a temporary folder. Both singletons are destroyed after each test so no
 * users or values carry over.
 */
#include "game/user_functors.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

#include "core/context.h"
#include "core/functor_factory.h"
#include "game/users.h"
#include "support/temp_dir.h"

namespace {

class UserFunctorsTest : public ::testing::Test {
protected:
    void SetUp() override { game::Users::SetPath(dir_.File("users.dat")); }
    void TearDown() override {
        game::Users::Destroy();
        core::Context::Destroy();
    }

    // Runs the named command with "$" holding the value, as a name box does.
    static void Run(const std::string& command, const core::Value& value) {
        core::Context::Instance()->Set("$", value);
        core::ptr<core::Functor> functor = core::FunctorFactory::Instance()->Create(command);
        // ASSERT in a helper only leaves Run, so an unknown command fails the test before a null
        // functor is called.
        ASSERT_TRUE(functor) << command;
        (*functor)();
    }

    static std::string Selected() {
        core::ptr<game::User> user = game::Users::Instance()->GetSelected();
        return user ? user->GetName() : "(none)";
    }

    testsupport::TempDir dir_;
};

TEST_F(UserFunctorsTest, TheUserListsCommandsTakeTheNameFromTheSharedDollarValue) {
    game::Users* users = game::Users::Instance();
    Run("add_user", core::Value("ann"));
    Run("add_user", core::Value("bob"));
    EXPECT_EQ(users->GetNames(), (std::list<std::string>{"ann", "bob"}));
    // Adding a user selects it.
    EXPECT_EQ(Selected(), "bob");
    Run("sel_user", core::Value("ann"));
    EXPECT_EQ(Selected(), "ann");
    // "$" holds whatever the widget wrote; a number names a user as its text.
    Run("add_user", core::Value(42));
    // The number 42 is taken as the name "42".
    EXPECT_EQ(Selected(), "42");
    Run("del_user", core::Value("42"));
    Run("del_user", core::Value("ann"));
    EXPECT_EQ(users->GetNames(), std::list<std::string>{"bob"});
    // Once 42 and ann are gone, bob, the only user left, is selected.
    EXPECT_EQ(Selected(), "bob");
    EXPECT_NE(dir_.Read("users.dat").find("bob"), std::string::npos) << "every change is saved";
}

}  // namespace
