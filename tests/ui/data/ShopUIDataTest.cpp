#include <gtest/gtest.h>

#include "ui/data/ShopUIData.h"

namespace Velmora {
namespace {

// Every answer a purchase can get, and one the store does not name: only a pending purchase keeps its caller
// waiting, so a purchase outside the shop that gets an unknown answer still hears false.
TEST(PurchaseReaction, EveryAnswerButAWaitEndsThePurchase) {
    using R = SDKPurchaseResult;
    const std::pair<R, PurchaseReaction> cases[] = {
        {R::ePurchaseResult_Success, PurchaseReaction::Grant},
        {R::ePurchaseResult_RestoreSuccess, PurchaseReaction::Grant},
        {R::ePurchaseResult_Purching, PurchaseReaction::Wait},
        {R::ePurchaseResult_UserCancelled, PurchaseReaction::Cancelled},
        {R::ePurchaseResult_Failure, PurchaseReaction::Failed},
        {R::ePurchaseResult_InitFail, PurchaseReaction::Failed},
        {R::ePurchaseResult_RestoreFailure, PurchaseReaction::Failed},
        {R::ePurchaseResult_UnavailableProduct, PurchaseReaction::Failed},
        {R::ePurchaseResult_Error, PurchaseReaction::Failed},
        {R::ePurchaseResult_Unknown, PurchaseReaction::Unknown},
        {static_cast<R>(42), PurchaseReaction::Unknown},
    };
    for (const auto& [outcome, reaction] : cases) {
        EXPECT_EQ(PurchaseReactionOf(outcome), reaction) << static_cast<int>(outcome);
    }
}

} // namespace
} // namespace Velmora
