// The flow's marks are raised by guards that give back what they found: a procedure run inside
// another's pause must leave the outer one's mark as that one set it, however either is left.
#include "platform/scoped_flag.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/vb_types.h"

namespace {

// Leaves its scope early by a return while the guard holds `flag` at `value`.
i16 HeldThenReturned(i16& flag, i16 value) {
    const auto held = HoldWhile(flag, value);
    if (flag == value) return flag;
    return 0;
}

void HeldThenThrown(i16& flag, i16 value) {
    const auto held = HoldWhile(flag, value);
    throw std::runtime_error("left by an exception");
}

TEST(ScopedFlagTest, NestedHoldsGiveBackWhatEachFound) {
    i16 flag = 7;  // neither VbTrue nor VbFalse: a guard lowering to a constant shows here
    {
        const auto outer = HoldWhile(flag, VbTrue);
        EXPECT_EQ(flag, VbTrue);
        {
            const auto inner = HoldWhile(flag, VbFalse);
            EXPECT_EQ(flag, VbFalse);
            {
                const auto innermost = HoldWhile(flag, i16{3});
                EXPECT_EQ(flag, 3);
            }
            EXPECT_EQ(flag, VbFalse);
        }
        EXPECT_EQ(flag, VbTrue);
    }
    EXPECT_EQ(flag, 7);
}

TEST(ScopedFlagTest, HoldLeftByReturnOrExceptionGivesBackTheOuterMark) {
    i16 flag = VbFalse;
    const auto outer = HoldWhile(flag, VbTrue);

    EXPECT_EQ(HeldThenReturned(flag, i16{5}), 5);
    EXPECT_EQ(flag, VbTrue);

    EXPECT_THROW(HeldThenThrown(flag, VbFalse), std::runtime_error);
    EXPECT_EQ(flag, VbTrue);
}

TEST(ScopedFlagTest, RaiseAndCountAreUndoneOnEveryPath) {
    bool raised = false;
    int count = 2;
    try {
        const auto flag = RaiseWhile(raised);
        const ScopedCount outer(count);
        const ScopedCount inner(count);
        EXPECT_TRUE(raised);
        EXPECT_EQ(count, 4);
        throw std::runtime_error("left by an exception");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(raised);
    EXPECT_EQ(count, 2);
}

}  // namespace
