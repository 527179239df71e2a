/*
 * Tests the FunctorFactory: creators that build a functor from a command's argument text, shared
 * instances registered by name, the parsing of command texts into ;-separated chains, withdrawal
 * by handle, ObjectFunctor, and FunctorOwners handing names to the newest allowed member. SetUp
 * registers a creator a that journals its arguments, an instance b, and a creator null that builds
 * nothing; TearDown destroys the factory so every test starts from these three.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/functor.h"
#include "core/functor_chain.h"
#include "core/functor_factory.h"
#include "core/functor_owners.h"
#include "support/log_capture.h"

namespace {

using core::Functor;
using core::FunctorFactory;
using core::ptr;

// Appends its label to a shared journal each time it runs.
class JournalFunctor : public Functor {
public:
    JournalFunctor(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void operator()() override { journal_.push_back(label_); }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};

class FunctorTest : public ::testing::Test {
protected:
    void SetUp() override {
        FunctorFactory* factory = FunctorFactory::Instance();
        factory->RegisterCreator("a", [this](const std::string& arguments) -> Functor* {
            return new JournalFunctor(journal_, "a:" + arguments);
        });
        factory->RegisterFunctor("b", ptr<Functor>(new JournalFunctor(journal_, "b")));
        factory->RegisterCreator("null", [](const std::string&) -> Functor* { return nullptr; });
    }
    void TearDown() override { FunctorFactory::Destroy(); }

    std::vector<std::string> journal_;
};

TEST_F(FunctorTest, CommandTextsAreParsedIntoNamesAndArguments) {
    struct TextCase {
        std::string commands;
        bool empty;
        std::vector<std::string> runs;
        size_t warnings;
    };
    // The argument is the text after the first ( up to the first ), with no nesting or quoting, or
    // to the end if there is none; anything after it is ignored, and an instance ignores
    // arguments. With a ; the result is a chain, and each entry that names nothing, has a leading
    // space or makes nothing is skipped with one warning, as in a(1); a(2) where only a:1 runs.
    // Without a ; any such failure gives an empty handle and no warning, while ; alone gives a
    // chain that runs nothing.
    const TextCase cases[] = {
        {"a", false, {"a:"}, 0},
        {"a(1)", false, {"a:1"}, 0},
        {"a( x  y )", false, {"a: x  y "}, 0},
        {"a()", false, {"a:"}, 0},
        {"a(", false, {"a:"}, 0},
        {"a(unclosed", false, {"a:unclosed"}, 0},
        {"a(1)(2)", false, {"a:1"}, 0},
        {"a(1(2))", false, {"a:1"}, 0},
        {"a(\"quoted\\)\")", false, {"a:\"quoted\\"}, 0},
        {"b(ignored)", false, {"b"}, 0},
        {"a(1);b(x y);a()", false, {"a:1", "b", "a:"}, 0},
        {"b;b", false, {"b", "b"}, 0},
        {"a(1); a(2)", false, {"a:1"}, 1},
        {"a;", false, {"a:"}, 1},
        {";", false, {}, 2},
        {"null(1);b", false, {"b"}, 1},
        {"a)", true, {}, 0},
        {"(1)", true, {}, 0},
        {" a", true, {}, 0},
        {"zzz", true, {}, 0},
        {"null(1)", true, {}, 0},
        {"", true, {}, 0},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE("commands: " + c.commands);
        journal_.clear();
        testsupport::LogCapture log;
        ptr<Functor> functor = FunctorFactory::Instance()->Create(c.commands);
        // A handle with no functor tests false, so !functor is true exactly for the empty cases.
        ASSERT_EQ(!functor, c.empty);
        if (functor) {
            (*functor)();
        }
        EXPECT_EQ(journal_, c.runs);
        EXPECT_EQ(log.Lines(), std::vector<std::string>(
                                   c.warnings, "Warning: invalid functor in FunctorChain()"));
    }
}

// a is a creator from SetUp and b an instance, so after these two calls each name has both kinds;
// the creator answers for both.
TEST_F(FunctorTest, ACreatorWinsOverAnInstanceOfTheSameName) {
    FunctorFactory* factory = FunctorFactory::Instance();
    factory->RegisterFunctor("a", ptr<Functor>(new JournalFunctor(journal_, "instance")));
    factory->RegisterCreator("b", [this](const std::string& arguments) -> Functor* {
        return new JournalFunctor(journal_, "made:" + arguments);
    });
    (*factory->Create("a(1)"))();
    (*factory->Create("b(2)"))();
    EXPECT_EQ(journal_, (std::vector<std::string>{"a:1", "made:2"}));
}

TEST_F(FunctorTest, RegisteredInstancesAreSharedAndCounted) {
    FunctorFactory* factory = FunctorFactory::Instance();
    ptr<Functor> shared(new JournalFunctor(journal_, "shared"));
    factory->RegisterFunctor("shared", shared);
    // Registering holds one more count: 2. Registering the same handle again keeps 2, and the
    // two-entry chain adds one count per entry: 4.
    EXPECT_EQ(shared.UseCount(), 2);
    factory->RegisterFunctor("shared", shared);
    EXPECT_EQ(shared.UseCount(), 2);

    ptr<Functor> chain = factory->Create("shared;shared");
    EXPECT_EQ(shared.UseCount(), 4);
    (*chain)();
    EXPECT_EQ(journal_, (std::vector<std::string>{"shared", "shared"}));
    chain.reset();
    EXPECT_EQ(shared.UseCount(), 2);

    factory->RegisterFunctor("shared", ptr<Functor>(new JournalFunctor(journal_, "other")));
    // Replacing the name releases the factory's count, so Destroy afterwards has nothing of this
    // handle to release.
    EXPECT_EQ(shared.UseCount(), 1);
    FunctorFactory::Destroy();
    EXPECT_EQ(shared.UseCount(), 1);
}

TEST_F(FunctorTest, AFunctorIsWithdrawnOnlyByItsOwnHandle) {
    FunctorFactory* factory = FunctorFactory::Instance();
    ptr<Functor> first(new JournalFunctor(journal_, "first"));
    ptr<Functor> second(new JournalFunctor(journal_, "second"));
    factory->RegisterFunctor("named", first);
    factory->RegisterFunctor("named", second);
    // first has already been replaced by second, so withdrawing it finds no match and leaves
    // second registered.
    factory->Withdraw("named", first);
    (*factory->Create("named"))();
    EXPECT_EQ(journal_, (std::vector<std::string>{"second"})) << "a replaced owner takes nothing";

    factory->Withdraw("named", second);
    EXPECT_FALSE(factory->Create("named"));
    // After the withdrawal only the test's own handle counts second.
    EXPECT_EQ(second.UseCount(), 1);
    factory->Withdraw("unknown", second);

    // A creator of the same name stays when the instance goes.
    factory->RegisterFunctor("a", first);
    factory->Withdraw("a", first);
    (*factory->Create("a(x)"))();
    EXPECT_EQ(journal_, (std::vector<std::string>{"second", "a:x"}));
}

// A class whose command is overridden, to show the call goes through the
// object's own class.
class Screen {
public:
    virtual ~Screen() = default;
    virtual void Show() { shown = "base"; }
    std::string shown;
};
class GameScreen : public Screen {
public:
    void Show() override { shown = "game"; }
};

// The member pointer names the base's Show, yet the call goes through the object's class and sets
// game.
TEST_F(FunctorTest, ObjectFunctorCallsTheMemberOfItsObject) {
    GameScreen screen;
    FunctorFactory::Instance()->RegisterFunctor(
        "preload_game", ptr<Functor>(new core::ObjectFunctor<Screen>(&screen, &Screen::Show)));
    (*FunctorFactory::Instance()->Create("preload_game"))();
    EXPECT_EQ(screen.shown, "game");
}

// Named functors offered by several owners, held by the newest that may.
class FunctorOwnersTest : public ::testing::Test {
protected:
    ~FunctorOwnersTest() override { FunctorFactory::Destroy(); }

    void Join(const std::string* owner) {
        owners_.Join(owner, {new JournalFunctor(journal_, *owner + ".go"),
                             new JournalFunctor(journal_, *owner + ".stop")});
    }
    // Who answers each name: "<owner>.<name>" or "none".
    std::string Answers() {
        std::string answers;
        for (const char* name : {"go", "stop"}) {
            journal_.clear();
            ptr<Functor> functor = FunctorFactory::Instance()->Create(name);
            if (functor) {
                (*functor)();
            }
            answers += (answers.empty() ? "" : " ") + (journal_.empty() ? "none" : journal_[0]);
        }
        return answers;
    }

    std::vector<std::string> journal_;
    std::set<const void*> barred_;
    core::FunctorOwners owners_{{"go", "stop"},
                                [this](const void* owner) { return barred_.count(owner) == 0; }};
    const std::string a_ = "a", b_ = "b", c_ = "c";
};

TEST_F(FunctorOwnersTest, TheNewestMemberThatMayHoldTheNamesAnswersThem) {
    EXPECT_EQ("none none", Answers());
    Join(&a_);
    Join(&b_);
    EXPECT_EQ("b.go b.stop", Answers());
    // A newer member that may not hold them leaves them where they are.
    barred_.insert(&c_);
    Join(&c_);
    EXPECT_EQ("b.go b.stop", Answers());
    barred_.clear();
    // Refresh applies the choice again, so c, now allowed and newest, takes both names.
    owners_.Refresh();
    EXPECT_EQ("c.go c.stop", Answers());
    // An older member going changes nothing; the holder going hands back.
    owners_.Leave(&b_);
    EXPECT_EQ("c.go c.stop", Answers());
    owners_.Leave(&c_);
    // With c gone the newest remaining member, a, takes the names back, and Holder reports it.
    EXPECT_EQ("a.go a.stop", Answers());
    EXPECT_EQ(&a_, owners_.Holder());
    owners_.Leave(&a_);
    EXPECT_EQ("none none", Answers());
    EXPECT_EQ(nullptr, owners_.Holder());
    // Leaving a second time does nothing.
    owners_.Leave(&a_);
}

TEST_F(FunctorOwnersTest, ANameRegisteredSinceByAnotherIsNotTakenAway) {
    Join(&a_);
    FunctorFactory::Instance()->RegisterFunctor("stop", new JournalFunctor(journal_, "other.stop"));
    // Only a's own functors are withdrawn, so the stop registered since by another stays.
    owners_.Leave(&a_);
    EXPECT_EQ("none other.stop", Answers());
}

}  // namespace
