#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/base/action.h"

namespace ferro {
namespace {

// What an action holds lives exactly as long as the action, wherever it was moved, small or large.
TEST(Action, HoldsItsCaptureUntilItIsGoneAndMovesItWhole) {
    for (const bool large : {false, true}) {
        auto token = std::make_shared<int>(0);
        std::array<char, 2 * Action::kCapacity> ballast{};
        {
            Action first =
                large ? Action([token, ballast] { *token += 1 + ballast[0]; }) : Action([token] { ++*token; });
            EXPECT_EQ(token.use_count(), 2);
            Action second = std::move(first);
            EXPECT_FALSE(first);
            second();
            Action third;
            third = std::move(second);
            third();
            EXPECT_EQ(*token, 2);
            EXPECT_EQ(token.use_count(), 2);
            third = [] {};
            EXPECT_EQ(token.use_count(), 1) << "an action that is replaced lets go of what it held";
        }
        EXPECT_EQ(token.use_count(), 1);
    }
}

}  // namespace
}  // namespace ferro
