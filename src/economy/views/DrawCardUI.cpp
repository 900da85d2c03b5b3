/*
 * Runs the draw-card window and the pop-up that presents a drawn card. InitExternalData takes a
 * record of callbacks and Fill reads the deck, next card and price through them. OnBuy checks that
 * a draw is allowed and starts DrawCardEffect, a routine that locks the buttons, makes the draw,
 * plays the pop-up, scrolls, flies the card to its grid place and unlocks again. Fill runs once
 * more at the end to show the next draw. The grid views are the flight's targets, so they are
 * built before any draw.
 */
#include "economy/views/DrawCardUI.h"

#include <algorithm>
#include <memory>

#include "data/config/TextConfigManager.h"
#include "economy/logic/KnapsackUIConst.h"
#include "economy/views/CardDeckDetailUI.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/FlyCoinBar.h"
#include "table/views/CommonPokerCardItem.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

// ---- The pop-up of a drawn card ----

void DrawCardAnimMgr::Init(const CardDeckConfigEasy& cardConfig, PokerCardId cardId) {
    if (card) {
        card->Init(cardConfig, cardId);
        card->GetNode().SetRotation(0);
    }
    if (coverImage) {
        UIUtil::SetSpriteByKey(coverImage.Get(), cardConfig.config.ResCover);
        coverImage->GetNode().SetRotation(0);
    }
}

void DrawCardAnimMgr::Play(std::string_view state, Action<> finish) {
    // A missing animator or state still calls finish, because DrawCardEffect waits for that call
    // before it goes on.
    if (!animator || !animator->HasState(state)) {
        if (finish) {
            finish();
        }
        return;
    }
    animator->Play(state).Then(std::move(finish));
}

void DrawCardAnimMgr::SetCanvas(int order) {
    if (canvas) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
}

VELMORA_COMPONENT(DrawCardAnimMgr);

// ---- The window ----

float DrawCardUI::ScrollTargetFor(PokerCardId id, float contentHeight) {
    // The remainder is the rank, with 1 for the ace and 0 for the king. A queen, 12, gives (13 -
    // 12) * 210 = 210 and a five gives 8 * 210 = 1680. With a content height of 1500, the five's
    // target is cut to 1500.
    const int m = static_cast<int>(id) % 13;
    const float target = m == 0 || m == 1 ? 0.0f : static_cast<float>(13 - m) * SCROLLRECT_ITEM_HIGHT;
    return std::min(target, contentHeight);
}

void DrawCardUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    // The record is passed by value here, not as a shared pointer. If the type does not match, the
    // callbacks from the previous opening stay in use.
    if (const auto* given = std::any_cast<DrawCardUIData>(&record)) {
        data = *given;
    }
    if (scroll) {
        // Leftover scrolling is stopped first, or it would carry the list away from the top again.
        scroll->StopMovement();
        if (scroll->content) {
            scroll->content->SetAnchoredPosition({scroll->content->AnchoredPosition().x, 0});
        }
    }
    Fill();
    // Each opening refills the window, but the listeners are bound once. They read data at the
    // moment of the tap, so a new record takes effect without binding again.
    if (bound) {
        return;
    }
    bound = true;
    if (coinBar) {
        coinBar->InitInWindow(this, {this, [this] {
                                         if (data.ShowShopUI) {
                                             data.ShowShopUI();
                                         }
                                     }});
    }
    if (settingsBtn) {
        settingsBtn->SetListener({this, [this] {
                                      UIUtil::PlayClickSound();
                                      if (data.ShowSettingUI) {
                                          data.ShowSettingUI();
                                      }
                                  }});
    }
    if (buyBtn) {
        buyBtn->SetListener({this, [this] {
                                 UIUtil::PlayClickSound();
                                 OnBuy();
                             }});
    }
}

void DrawCardUI::Fill() {
    // Deck, cost and card belong together, so with one callback missing nothing is filled.
    if (!data.GetCurrentDrawCardData || !data.GetCurrentDrawCardCost || !data.GetCurrentDrawCardId) {
        return;
    }
    currentDeck = data.GetCurrentDrawCardData();
    if (!currentDeck) {
        return;
    }
    currentCardId = data.GetCurrentDrawCardId();
    currentCost = data.GetCurrentDrawCardCost();
    if (currentDeck->configData) {
        if (titleText) {
            titleText->SetText(TextConfigManager::Instance().GetText(currentDeck->configData->NameKey));
        }
        UIUtil::SetSpriteByKey(coverImage.Get(), currentDeck->configData->ResCover);
    }
    SetPrice();
    FillGrid();
    RefreshRedPoint();
}

void DrawCardUI::SetPrice() {
    if (!buyLabel) {
        return;
    }
    // During a draw-card guide step the button shows the free text instead of the cost.
    if (GuideCtrl::Instance().GetEventTypeInDrawCard() != GuideEventType::None) {
        buyLabel->SetText(TextConfigManager::Instance().GetText(TUTORIAL_DRAWCARD_FREE));
    } else {
        buyLabel->SetText(std::to_string(currentCost));
    }
}

void DrawCardUI::FillGrid() {
    // Built once: later calls from Fill find the grid full and return, so the views that cards fly
    // to stay the same.
    if (!gridParent || !grid.empty() || !currentDeck) {
        return;
    }
    // The views show the deck's own cards, so a drawn card has a place to fly to.
    const CardDeckConfigEasy* config = CardDeckConfigMgr::Instance().GetCardDeckConfigData(currentDeck->CardDeckId);
    for (const PokerCardId id : KnapsackUIConst::CARDDECKDETAIL_SHOW_LIST) {
        // The show list can hold None entries, which get no view.
        if (id == PokerCardId::None) {
            continue;
        }
        Node* view = Assets::Instantiate("economy/Base_PokerCardItemWithMask", gridParent.Get());
        auto* card = view ? view->GetComponent<CommonPokerCardItemWithMask>() : nullptr;
        // A view that cannot be made is skipped, so a grid index need not match the list's index.
        // FlyCard therefore looks cards up by id.
        if (!card) {
            continue;
        }
        view->SetLocalPosition({0, 0});
        view->SetRotation(0);
        view->SetScale(1);
        if (config) {
            card->Init(*config, id, true, {this, &DrawCardUI::OnMaskClicked});
        }
        grid.push_back(card);
    }
}

void DrawCardUI::RefreshRedPoint() {
    if (redPoint && data.CanDrawCard) {
        redPoint->SetActive(data.CanDrawCard());
    }
}

void DrawCardUI::HandleEvent(EventData& e) {
    // Only the red point is refreshed here; the price does not depend on the coins owned.
    if (e.Name() == "coin_count_changed") {
        RefreshRedPoint();
    }
}

void DrawCardUI::OnBuy() {
    if (data.FinishGuideByDrawCard) {
        data.FinishGuideByDrawCard();
    }
    bool guided = false;
    if (guideDraw) {
        guideDraw = false;
        guided = true;
    } else {
        if (!currentDeck) {
            return;
        }
        // Too few coins lead to the shop and end the tap: at a cost of 500, 499 coins open it and
        // 500 go on to the next check.
        if (data.GetOwnCoinCount && data.GetOwnCoinCount() < currentCost) {
            if (data.ShowShopUI) {
                data.ShowShopUI();
            }
            return;
        }
        // Without this callback an ordinary draw is refused.
        if (!data.CanDrawCard || !data.CanDrawCard()) {
            return;
        }
    }
    // The draw is handed over as the first action and Fill as the last, so the next card and price
    // are read only after the animation.
    StartRoutine(DrawCardEffect({this, [this, guided] { Draw(guided); }}, {this, [this] { Fill(); }}));
}

bool DrawCardUI::Draw(bool guided) {
    if (!currentDeck) {
        return false;
    }
    // A guided draw goes through its own callback and costs 0.
    const Callback<bool(int, PokerCardId, int)>& draw = guided ? data.DrawCardByGuide : data.DrawCard;
    const bool drawn = draw && draw(currentDeck->CardDeckId, currentCardId, guided ? 0 : currentCost);
    if (drawn) {
        Debugger::LogD(std::string("抽卡成功，当前抽卡:") + std::string(EnumName(currentCardId)));
    }
    // The price is read again after the draw, since the next one may cost a different amount. The
    // card id is left for Fill to replace.
    if (data.GetCurrentDrawCardCost) {
        currentCost = data.GetCurrentDrawCardCost();
    }
    SetPrice();
    return drawn;
}

Routine DrawCardUI::DrawCardEffect(Action<> beforeAction, Action<> finish) {
    // The matching unlock stands at the routine's end. An early return added in between would
    // leave the window and the navigation bar locked.
    LockAllButton();
    if (data.LockNavigationViewButton) {
        data.LockNavigationViewButton();
    }
    // Kept in a local because Fill puts the next card into currentCardId, while scroll, pop-up and
    // flight must all use the same card.
    const PokerCardId drawn = currentCardId;
    if (beforeAction) {
        beforeAction();
    }
    if (effectPoint && currentDeck) {
        Node* made = Assets::Instantiate("economy/DrawCardEffect", effectPoint.Get());
        effect = made ? made->GetComponent<DrawCardAnimMgr>() : nullptr;
        if (effect) {
            if (const CardDeckConfigEasy* config =
                    CardDeckConfigMgr::Instance().GetCardDeckConfigData(currentDeck->CardDeckId)) {
                effect->Init(*config, drawn);
            }
        }
    }
    if (effect) {
        Node& node = effect->GetNode();
        // Both moves are set up at once and kept apart by the delay: the first ends at 1/6 s, the
        // card rests for 1/4 s, and the second runs from 5/12 s to 3/4 s.
        Tweens::Move(node, OPEN_FIRST_MOVE_POSITION, OPEN_FIRST_MOVE_TIME).SetEase(Ease::OutSine);
        Tweens::Move(node, OPEN_SECOND_MOVE_POSITION, OPEN_SECOND_MOVE_TIME)
            .SetDelay(OPEN_SECOND_MOVE_WAIT_TIME)
            .SetEase(Ease::Linear);
        // At 0.25 s the card is resting between its moves. The dimmer goes to base + 300 and the
        // card to base + 304, so the card stays above it. Both are tested again because the call
        // comes later.
        After(OPEN_CANVAS_CHANGE_TIME, {this, [this] {
                                            if (maskCanvas) {
                                                maskCanvas->overrideSorting = true;
                                                maskCanvas->sortingOrder = GetBaseCanvas() + TEMP_LAYER;
                                            }
                                            if (effect) {
                                                effect->SetCanvas(GetBaseCanvas() + TEMP_LAYER + 4);
                                            }
                                        }});
        if (maskBg) {
            // The dimmer must be active before its fade, which runs from 0.5 s to about 0.67 s.
            maskBg->GetNode().SetActive(true);
            Tweens::Alpha(*maskBg, 1, MASK_BG_TIME).SetDelay(MASK_BG_WAIT_TIME).SetEase(Ease::Linear);
        }
        // The flags outlive a routine that is stopped before the animation ends.
        auto opened = std::make_shared<bool>(false);
        effect->PlayOpenAnim({this, [opened] { *opened = true; }});
        co_await Until([opened] { return *opened; });
    }
    // The list has to stand still before the flight, because FlyCard reads the target's position
    // once, at its start.
    co_await ScrollToCardItem(drawn);
    if (maskBg) {
        Tweens::Alpha(*maskBg, 0, MASK_BG_TIME).SetEase(Ease::Linear);
    }
    if (effect) {
        // Nothing waits for this state; it plays alongside the flight.
        effect->PlayDisappearAnim(nullptr);
    }
    co_await FlyCard(drawn);
    if (effect) {
        auto closed = std::make_shared<bool>(false);
        effect->PlayCloseAnim({this, [closed] { *closed = true; }});
        co_await Until([closed] { return *closed; });
    }
    co_await EndOfFrame();
    if (effect) {
        effect->GetNode().Destroy();
        // effect is a plain pointer, so it is cleared as soon as its node is destroyed; the tests
        // on it rely on that.
        effect = nullptr;
    }
    if (maskBg) {
        // Switched off only now, long after its fade to 0 has ended.
        maskBg->GetNode().SetActive(false);
    }
    UnLockAllButton();
    if (data.UnlockNavigationViewButton) {
        data.UnlockNavigationViewButton();
    }
    if (finish) {
        finish();
    }
}

Routine DrawCardUI::ScrollToCardItem(PokerCardId id) {
    if (!scroll || !scroll->content) {
        co_return;
    }
    scroll->StopMovement();
    Node& content = *scroll->content;
    const float to = ScrollTargetFor(id, content.Size().y);
    Tweens::MoveAnchoredY(content, to, SCROLL_ITEM_TIME).SetEase(Ease::InQuart);
    // Waits exactly as long as the tween runs, so the caller resumes with the row in place.
    // Without a scroll view the routine returns at once.
    co_await Seconds(SCROLL_ITEM_TIME);
}

Routine DrawCardUI::FlyCard(PokerCardId id) {
    const auto target = std::ranges::find_if(
        grid, [id](CommonPokerCardItemWithMask* card) { return card && card->GetPokerCardId() == id; });
    // With no pop-up or no matching view nothing flies, but the wait below still runs, so the
    // sequence keeps its length.
    if (effect && target != grid.end()) {
        Node& node = effect->GetNode();
        Tweens::Scale(node, EFFECT_SMALL_SCALE, FLY_ITEM_TIME).SetEase(Ease::Linear);
        Tweens::MoveWorld(node, (*target)->GetNode().WorldPosition(), FLY_ITEM_TIME).SetEase(Ease::InOutQuart);
    }
    co_await Seconds(FLY_ITEM_TIME);
}

void DrawCardUI::AfterOpen() {
    UIWindowBase::AfterOpen();
}

void DrawCardUI::RefreshCanvasOrder() {
    UIWindowBase::RefreshCanvasOrder();
    for (const Handle<Canvas>& canvas : {coverCanvas, buyCanvas}) {
        if (canvas) {
            canvas->overrideSorting = true;
            // One above the window's base and well below the 300 added for the dimmer, so a draw
            // covers both the cover and the buy button.
            canvas->sortingOrder = GetBaseCanvas() + 1;
        }
    }
}

void DrawCardUI::FadeInFromCleanTheme() {
    UIWindowBase::FadeInFromCleanTheme();
    if (!coverEffect) {
        return;
    }
    // Hidden for 0.16 s, then grown from 0 to full size in 0.1 s, so it is complete about 0.26 s
    // after the fade-in starts.
    coverEffect->SetActive(false);
    After(COVER_EFFECT_WAIT_TIME, {this, [this] {
                                       if (coverEffect) {
                                           coverEffect->SetScale(0);
                                           coverEffect->SetActive(true);
                                           Tweens::Scale(*coverEffect, 1, COVER_EFFECT_SHOW_TIME);
                                       }
                                   }});
}

// UnLockAllButton mirrors this step by step. A control added to one has to be added to the other,
// or it stays locked after a draw.
void DrawCardUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    if (maskBtn) {
        maskBtn->SetActive(true);
    }
    if (coinBar) {
        coinBar->LockAllButton();
    }
    for (const Handle<Button>& button : {settingsBtn, buyBtn}) {
        if (button) {
            button->interactable = false;
        }
    }
}

void DrawCardUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    if (maskBtn) {
        maskBtn->SetActive(false);
    }
    if (coinBar) {
        coinBar->UnlockAllButton();
    }
    for (const Handle<Button>& button : {settingsBtn, buyBtn}) {
        if (button) {
            button->interactable = true;
        }
    }
}

void DrawCardUI::ClickClose() {
    UIUtil::PlayClickSound();
    CloseView();
}

void DrawCardUI::CloseView() {
    // Without a controller instance the call does nothing.
    if (GameViewController::HasInstance()) {
        GameViewController::Instance().Close(*this);
    }
}

VELMORA_COMPONENT(DrawCardUI);

} // namespace Velmora
