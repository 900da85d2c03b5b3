#pragma once

#include <optional>

#include "data/config/ConfigRecords.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "play/PlayRecords.h"
#include "solitaire/SolitaireCardData.h"
#include "table/logic/CardDeckConfigMgr.h"
#include "table/logic/PokerCardId.h"

namespace Velmora {

class CanvasGroup;
class SpriteImage;

/// A plain picture of a card face, for the deck windows, the draw-card animation and, through its variant, the
/// hint's ghost cards. It asks the asset pool for the face's pictures by the names `CardDeckConfigMgr` builds, and
/// fades the face in once every picture it asked for has arrived (at once when they were cached).
class CommonPokerCardItem : public Component {
public:
    /// Background, centre picture, small suit, number and bonus icon.
    static constexpr int TOTAL_RES_COUNT = 5;

    Handle<SpriteImage> cardFace;
    Handle<SpriteImage> centerSuit;
    Handle<SpriteImage> smallSuit;
    Handle<SpriteImage> cardNum;
    Handle<SpriteImage> bonusIcon;
    Handle<CanvasGroup> contentCG;
    VELMORA_FIELDS(cardFace, centerSuit, smallSuit, cardNum, bonusIcon, contentCG)

    /// Thin numbers, face up, no back row and no bonus.
    void Init(const CardDeckConfigEasy& cardConfig, PokerCardId cardId);
    void Init(const CardDeckConfigEasy& cardConfig, std::optional<CardBackSourceConfig> pCardBackConfig,
              PokerCardId cardId, bool tempBoldFaced, bool isVisible, std::optional<CardBonusData> bonusData);
    /// Draws the face; nothing when `isVisible` is false.
    void FillCardFace(bool isVisible);
    virtual void FillCardBack(bool /*isVisible*/) {}
    /// Without drawing again.
    void UpdateCardBackConfig(std::optional<CardBackSourceConfig> pCardBackConfig) {
        cardBackSourceConfig = std::move(pCardBackConfig);
    }
    PokerCardId GetPokerCardId() const { return cardId; }
    /// The content's alpha to 1 or 0, faded over `duration` with `withAni`.
    void SetShowState(bool isShow, bool withAni, float duration);
    /// One more picture has arrived.
    void AddAsyncCount();
    void FadeOutOnWinAni(float delay, float duration, Action<> callBackOnFinish);

    const CardFaceSprites& FaceSprites() const { return faceSprites; }
    int RequestedCount() const { return requestedCount; }
    int ArrivedCount() const { return tempAsyncCount; }

protected:
    CardDeckConfigEasy cardConfig;
    std::optional<CardBackSourceConfig> cardBackSourceConfig;
    PokerCardId cardId = PokerCardId::None;
    KlondikeSolitaireSDK::SolitaireCardData cardDataInView;
    bool isBoldFont = false;
    std::optional<CardBonusData> cardBonusData;
    int tempAsyncCount = 0;
    /// Pictures asked for by the last face fill; the face fades in when that many have arrived.
    int requestedCount = 0;
    CardFaceSprites faceSprites;
};

} // namespace Velmora
