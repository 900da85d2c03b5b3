/*
 * Fills a card picture from sprites that may arrive later and hides the gaps behind a fade. The
 * long Init stores the card's data, then calls FillCardFace and the virtual FillCardBack, which a
 * subclass may override. FillCardFace requests the pictures and counts them, and each arrival
 * reports to AddAsyncCount, which starts the fade at the last one. All fades work on the alpha of
 * contentCG.
 */
#include "table/views/CommonPokerCardItem.h"

#include "assets/pool/AASceneObjectPool.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "solitaire/SolitaireHelper.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

using KlondikeSolitaireSDK::PorkerCardIdHelper;

namespace {

constexpr float kFaceFadeSeconds = 0.2f;

} // namespace

void CommonPokerCardItem::Init(const CardDeckConfigEasy& deck, PokerCardId id) {
    Init(deck, std::nullopt, id, false, true, std::nullopt);
}

void CommonPokerCardItem::Init(const CardDeckConfigEasy& deck, std::optional<CardBackSourceConfig> pCardBackConfig,
                               PokerCardId id, bool tempBoldFaced, bool isVisible,
                               std::optional<CardBonusData> bonusData) {
    cardConfig = deck;
    cardId = id;
    const int number = static_cast<int>(id);
    cardDataInView = {PorkerCardIdHelper::GetPokerSuit(number), PorkerCardIdHelper::GetPokerNum(number)};
    isBoldFont = tempBoldFaced;
    cardBonusData = bonusData;
    cardBackSourceConfig = std::move(pCardBackConfig);
    // Both fills read the fields set above, so they come last.
    FillCardFace(isVisible);
    FillCardBack(isVisible);
}

void CommonPokerCardItem::FillCardFace(bool isVisible) {
    if (!isVisible) {
        return;
    }
    tempAsyncCount = 0;
    faceSprites = CardDeckConfigMgr::Instance().GetFaceSprites(
        cardConfig.config.Id, static_cast<int>(cardId), isBoldFont, cardBonusData ? cardBonusData->bonusItemId : 0);
    if (contentCG) {
        // Only the small suit and the number are looked up; when both are preloaded the face shows
        // at once instead of starting transparent.
        const bool cached = AASceneObjectPool::CheckObjectPreloadByKey(faceSprites.smallSuit) &&
                            AASceneObjectPool::CheckObjectPreloadByKey(faceSprites.num);
        contentCG->alpha = cached ? 1.0f : 0.0f;
    }
    std::vector<std::pair<SpriteImage*, const std::string*>> wanted = {{cardFace, &faceSprites.face},
                                                                       {centerSuit, &faceSprites.centerSuit},
                                                                       {smallSuit, &faceSprites.smallSuit},
                                                                       {cardNum, &faceSprites.num}};
    if (cardBonusData) {
        wanted.emplace_back(bonusIcon, &faceSprites.bonus);
    }
    // A missing image or an empty name would never report an arrival, so such pairs must go before
    // the count is taken, or the fade would wait forever.
    std::erase_if(wanted, [](const auto& each) { return !each.first || each.second->empty(); });
    // The total is set before the first request, so an arrival reported from within the loop is
    // already compared with the full number.
    requestedCount = static_cast<int>(wanted.size());
    for (const auto& [image, name] : wanted) {
        UIUtil::SetSpriteByKey(image, *name, {this, [this] { AddAsyncCount(); }});
    }
    if (bonusIcon) {
        bonusIcon->SetActive(cardBonusData.has_value());
    }
}

void CommonPokerCardItem::AddAsyncCount() {
    ++tempAsyncCount;
    // Fades in once every picture asked for is there: four for a face without a reward, five with one.
    if (tempAsyncCount == std::min(requestedCount, TOTAL_RES_COUNT) && contentCG) {
        Tweens::Alpha(*contentCG, 1, kFaceFadeSeconds);
    }
}

void CommonPokerCardItem::SetShowState(bool isShow, bool withAni, float duration) {
    if (!contentCG) {
        return;
    }
    // A fade still running would go on writing the alpha and undo the state set here.
    Tweens::Kill(*contentCG);
    if (withAni) {
        Tweens::Alpha(*contentCG, isShow ? 1.0f : 0.0f, duration);
    } else {
        contentCG->alpha = isShow ? 1.0f : 0.0f;
    }
}

void CommonPokerCardItem::FadeOutOnWinAni(float delay, float duration, Action<> callBackOnFinish) {
    if (!contentCG) {
        // Without content there is nothing to fade, but the callback still comes after the same
        // total time, so a waiting caller goes on.
        After(delay + duration, std::move(callBackOnFinish));
        return;
    }
    Tweens::Alpha(*contentCG, 0, duration).SetDelay(delay).OnComplete(std::move(callBackOnFinish));
}

VELMORA_COMPONENT(CommonPokerCardItem);

} // namespace Velmora
