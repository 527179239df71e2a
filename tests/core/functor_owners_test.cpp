/*
 * Tests FunctorOwners, which takes a fixed list of names and, from the members that join with one
 * functor per name, registers with the FunctorFactory the functors of the newest member the
 * predicate allows. Answers asks the factory for each name and reports which member's functor ran.
 */
#include "core/functor_owners.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/functor_factory.h"

namespace {

using core::Functor;
using core::FunctorFactory;
using core::ptr;

// Owners are labels; a call appends "<owner>.<name>" to the journal.
class Labelled : public Functor {
public:
    Labelled(std::vector<std::string>& journal, std::string text)
        : journal_(journal), text_(std::move(text)) {}
    void operator()() override { journal_.push_back(text_); }

private:
    std::vector<std::string>& journal_;
    std::string text_;
};

class FunctorOwnersTest : public ::testing::Test {
protected:
    ~FunctorOwnersTest() override { FunctorFactory::Destroy(); }

    void Join(const std::string* owner) {
        // The functors follow the order of the names: go first, then stop.
        owners_.Join(owner, {new Labelled(journal_, *owner + ".go"),
                             new Labelled(journal_, *owner + ".stop")});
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
            // Only the first journal entry is read, which is the label of whichever functor ran.
            answers += (answers.empty() ? "" : " ") + (journal_.empty() ? "none" : journal_[0]);
        }
        return answers;
    }

    std::vector<std::string> journal_;
    std::set<const void*> barred_;
    // The predicate bars any owner whose address is in barred_.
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
    owners_.Refresh();
    EXPECT_EQ("c.go c.stop", Answers());
    // An older member going changes nothing; the holder going hands back.
    owners_.Leave(&b_);
    EXPECT_EQ("c.go c.stop", Answers());
    owners_.Leave(&c_);
    EXPECT_EQ("a.go a.stop", Answers());
    EXPECT_EQ(&a_, owners_.Holder());
    owners_.Leave(&a_);
    EXPECT_EQ("none none", Answers());
    EXPECT_EQ(nullptr, owners_.Holder());
    // Leaving a second time, after a is already gone, changes nothing.
    owners_.Leave(&a_);
}

TEST_F(FunctorOwnersTest, ANameRegisteredSinceByAnotherIsNotTakenAway) {
    Join(&a_);
    FunctorFactory::Instance()->RegisterFunctor("stop", new Labelled(journal_, "other.stop"));
    // Leaving withdraws only the member's own functors, so the stop registered afterwards by
    // someone else stays while go goes.
    owners_.Leave(&a_);
    EXPECT_EQ("none other.stop", Answers());
}

}  // namespace
