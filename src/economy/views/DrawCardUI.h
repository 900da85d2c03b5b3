#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/scene/Component.h"
#include "table/logic/CardDeckConfigMgr.h"
#include "ui/data/DrawCardUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class Canvas;
class CanvasGroup;
class CommonPokerCardItem;
class CommonPokerCardItemWithMask;
class FlyCoinBar;
class Label;
class ScrollView;
class Slider;
class SpriteImage;

/// The pop-up of a drawn card: the deck's cover turning into the card, with the "Open", "Close" and "Disappear"
/// states of its animator; without an animator each finishes at once.
class DrawCardAnimMgr : public Component {
public:
    Handle<Animator> animator;
    Handle<SpriteImage> coverImage;
    Handle<CommonPokerCardItem> card;
    Handle<Canvas> canvas;
    VELMORA_FIELDS(animator, coverImage, card, canvas)

    void Init(const CardDeckConfigEasy& cardConfig, PokerCardId cardId);
    void PlayOpenAnim(Action<> finish) { Play("Open", std::move(finish)); }
    void PlayCloseAnim(Action<> finish) { Play("Close", std::move(finish)); }
    void PlayDisappearAnim(Action<> finish) { Play("Disappear", std::move(finish)); }
    void SetCanvas(int order);

private:
    void Play(std::string_view state, Action<> finish);
};

/// The draw-card window: the current deck's 52 cards in a grid, its cover and name, and the price of the next draw.
/// A draw pops the drawn card up over a dimmed list, scrolls the list to its row and flies the card into its place.
/// The feature is retired: nothing in play opens the window, and the store's draw-card answers leave it unfilled.
class DrawCardUI : public UIWindowBase {
public:
    Handle<FlyCoinBar> coinBar;
    Handle<Button> settingsBtn;
    Handle<Label> titleText;
    Handle<SpriteImage> coverImage;
    Handle<Slider> progress;
    Handle<Button> buyBtn;
    Handle<Label> buyLabel;
    Handle<Node> redPoint;
    Handle<Node> gridParent;
    Handle<Node> effectPoint;
    Handle<ScrollView> scroll;
    Handle<Node> maskBtn;
    Handle<CanvasGroup> maskBg;
    Handle<Canvas> maskCanvas;
    Handle<Node> coverEffect;
    Handle<Canvas> buyCanvas;
    Handle<Canvas> coverCanvas;
    VELMORA_FIELDS(coinBar, settingsBtn, titleText, coverImage, progress, buyBtn, buyLabel, redPoint, gridParent,
                   effectPoint, scroll, maskBtn, maskBg, maskCanvas, coverEffect, buyCanvas, coverCanvas)

    static constexpr float SCROLLRECT_ITEM_HIGHT = 210.0f;
    static constexpr float EFFECT_SMALL_SCALE = 0.78f;
    static constexpr float OPEN_CANVAS_CHANGE_TIME = 0.25f;
    static constexpr int TEMP_LAYER = 300;
    static constexpr float OPEN_FIRST_MOVE_TIME = 1.0f / 6.0f;
    static inline const Vec2 OPEN_FIRST_MOVE_POSITION{-232, -60};
    static constexpr float OPEN_SECOND_MOVE_WAIT_TIME = 5.0f / 12.0f;
    static constexpr float OPEN_SECOND_MOVE_TIME = 1.0f / 3.0f;
    static inline const Vec2 OPEN_SECOND_MOVE_POSITION{0, -320};
    static constexpr float MASK_BG_WAIT_TIME = 0.5f;
    static constexpr float MASK_BG_TIME = 1.0f / 6.0f;
    static constexpr float FLY_ITEM_TIME = 0.8f;
    static constexpr float SCROLL_ITEM_TIME = 1.0f;
    static constexpr float COVER_EFFECT_WAIT_TIME = 0.16f;
    static constexpr float COVER_EFFECT_SHOW_TIME = 0.1f;
    static constexpr const char* TUTORIAL_DRAWCARD_FREE = "Tutorial_drawcard_free";

    /// Where the list's content stands so that the row above the card's row is at the top: 0 for an ace or a king,
    /// else a row of 210 for each rank below the king, and never past the content's height.
    static float ScrollTargetFor(PokerCardId id, float contentHeight);

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void RefreshCanvasOrder() override;
    void FadeInFromCleanTheme() override;
    std::vector<std::string> ListEventInterests() override { return {"coin_count_changed"}; }
    void HandleEvent(EventData& e) override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    /// The grid's card views, in the deck window's order.
    const std::vector<CommonPokerCardItemWithMask*>& Grid() const { return grid; }
    void OnBuy();

private:
    void Fill();
    void FillGrid();
    void SetPrice();
    void RefreshRedPoint();
    bool Draw(bool guided);
    Routine DrawCardEffect(Action<> beforeAction, Action<> finish);
    Routine ScrollToCardItem(PokerCardId id);
    Routine FlyCard(PokerCardId id);
    void OnMaskClicked(const CardDeckConfigEasy& /*cardConfig*/, PokerCardId /*cardId*/) {}
    /// The retired window has no guide of its own.
    void CheckGuideOnInit() {}
    void ClickClose();
    /// It has no window id: it closes as the instance it is.
    void CloseView() override;

    DrawCardUIData data;
    std::optional<OwnCardDeckData> currentDeck;
    std::vector<CommonPokerCardItemWithMask*> grid;
    PokerCardId currentCardId = PokerCardId::None;
    int currentCost = 0;
    DrawCardAnimMgr* effect = nullptr;
    bool guideDraw = false;
    bool bound = false;
    VELMORA_ACTIONS(ClickClose)
};

} // namespace Velmora
