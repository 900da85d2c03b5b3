/*
 * Maps the store's answer to the reaction the window controller needs, folding several outcomes
 * into one.
 */
#include "ui/data/ShopUIData.h"

namespace Velmora {

PurchaseReaction PurchaseReactionOf(SDKPurchaseResult outcome) {
    switch (outcome) {
    case SDKPurchaseResult::ePurchaseResult_Success:
    // A restored product is granted in the same way as a newly bought one.
    case SDKPurchaseResult::ePurchaseResult_RestoreSuccess: return PurchaseReaction::Grant;
    case SDKPurchaseResult::ePurchaseResult_Purching: return PurchaseReaction::Wait;
    case SDKPurchaseResult::ePurchaseResult_UserCancelled: return PurchaseReaction::Cancelled;
    case SDKPurchaseResult::ePurchaseResult_Failure:
    case SDKPurchaseResult::ePurchaseResult_InitFail:
    case SDKPurchaseResult::ePurchaseResult_RestoreFailure:
    case SDKPurchaseResult::ePurchaseResult_UnavailableProduct:
    case SDKPurchaseResult::ePurchaseResult_Error: return PurchaseReaction::Failed;
    // Catches values without a case above, so a new outcome lands here until it is given one.
    default: return PurchaseReaction::Unknown;
    }
}

} // namespace Velmora
