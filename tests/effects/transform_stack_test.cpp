/*
 * Checks the TransformStack singleton. A fresh instance starts at the identity matrix and opaque
 * white. Push saves the current entry. SetCurrent, or SetMatrix and SetColor, replace it, and Pop
 * brings the saved one back.
 */
#include <gtest/gtest.h>

#include "effects/transform_stack.h"
#include "math/matrix4.h"

namespace {

using effects::TransformStack;

bool SameColor(const math::Color& a, const math::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class TransformStackTest : public ::testing::Test {
protected:
    // Destroying the singleton after every test keeps pushed entries and set colours from reaching
    // the next test's Instance().
    ~TransformStackTest() override { TransformStack::Destroy(); }
};

TEST_F(TransformStackTest, StartsAtIdentityAndWhite) {
    TransformStack* stack = TransformStack::Instance();
    EXPECT_EQ(math::Matrix4::Identity, stack->GetMatrix());
    EXPECT_TRUE(SameColor(math::Color(1, 1, 1, 1), stack->GetColor()));
}

TEST_F(TransformStackTest, NestedEntriesReplaceAndPopsRestoreEachLevel) {
    TransformStack* stack = TransformStack::Instance();
    const TransformStack::Entry outer{math::Matrix4::Translation(5, 6, 0), math::Color(1, 0, 0, 1)};
    const TransformStack::Entry inner{math::Matrix4::Rotation(1.0f, 0, 0, 1),
                                      math::Color(0, 0, 1, 0.5f)};
    // This first Push saves the identity entry, which the second Pop below must bring back.
    stack->Push();
    stack->SetCurrent(outer);
    stack->Push();
    stack->SetCurrent(inner);
    // The inner entry is not combined with the outer one.
    EXPECT_EQ(inner.matrix, stack->GetMatrix());
    EXPECT_TRUE(SameColor(inner.color, stack->GetColor()));
    stack->Pop();
    EXPECT_EQ(outer.matrix, stack->GetMatrix());
    EXPECT_TRUE(SameColor(outer.color, stack->GetColor()));
    stack->Pop();
    EXPECT_EQ(math::Matrix4::Identity, stack->GetMatrix());

    // With the stack back at its base level, the setters change the base entry itself.
    stack->SetColor(math::Color(0, 1, 0, 1));
    stack->SetMatrix(outer.matrix);
    EXPECT_EQ(outer.matrix, stack->GetMatrix());
    EXPECT_TRUE(SameColor(math::Color(0, 1, 0, 1), stack->GetColor()));
    // An unbalanced pop leaves the entry alone.
    stack->Pop();
    // This Pop had no Push to match, so the matrix set above must still be current.
    EXPECT_EQ(outer.matrix, stack->GetMatrix());
}

}  // namespace
