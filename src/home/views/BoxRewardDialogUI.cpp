/*
 * Opening the window does the real work: BeforeOpen changes the player's balance, picks one of two
 * reward panels and moves the star box on, all from the shared record set in InitExternalData.
 * Collect afterwards only starts the coin flight, whose end leads through CloseUI to the record's
 * close action. The flag isClose spans both halves: it is true until the delay has passed and
 * again from the first accepted tap, so a tap counts once.
 */
#include "home/views/BoxRewardDialogUI.h"

#include <nlohmann/json.hpp>

#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/anim/Tween.h"
#include "engine/core/Json.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "home/logic/StarBoxCtrl.h"
#include "home/views/StarBoxWidget.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BoxRewardDialogUIData.h"
#include "ui/data/GameViewConfigEnum.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

/// The box picture's flight from the widget into the window.
constexpr float kBoxFlight = 0.5f;
/// After the coins have landed, before the window goes.
constexpr float kCloseDelay = 0.5f;

// The parent is switched rather than the label, so whatever shares that parent appears and
// vanishes with the text.
void ShowParent(const Handle<Label>& label, bool shown) {
    if (label && label->GetNode().Parent()) {
        label->GetNode().Parent()->SetActive(shown);
    }
}

} // namespace

void BoxRewardDialogUI::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    // A record of another type leaves data as it was, and BeforeOpen does nothing while data is
    // null.
    if (const auto* given = std::any_cast<std::shared_ptr<BoxRewardDialogUIData>>(&record)) {
        data = *given;
    }
    isClose = true;
}

void BoxRewardDialogUI::BeforeOpen() {
    if (!data) {
        return;
    }
    if (BoxItem) {
        // With curBoxID 3, Level3 is switched on and the others off; an id outside 1 to 4 leaves
        // all four off.
        for (int id = 1; id <= 4; ++id) {
            if (Node* level = BoxItem->Find("Node/Level" + std::to_string(id))) {
                level->SetActive(id == data->curBoxID);
            }
        }
    }
    StartRoutine(FlyBoxIn());
    // Collect shows faded while it is dead.
    CanvasGroup* collectLook = CollectBtn ? CollectBtn->GetNode().GetComponent<CanvasGroup>() : nullptr;
    if (collectLook) {
        collectLook->alpha = 0.6f;
    }
    // The flag, not the look, decides whether a tap counts, so it flips even when the button has
    // no CanvasGroup.
    After(kCollectDelay,
          {this, [this] {
               isClose = false;
               if (CanvasGroup* look = CollectBtn ? CollectBtn->GetNode().GetComponent<CanvasGroup>() : nullptr) {
                   Tweens::Alpha(*look, 1, 0.2f);
               }
           }});
    GameCtrl* game = GameCtrl::Instance();
    PlayerPropertyCtrl* property = game ? game->PlayerProperty() : nullptr;
    // Both coin amounts go in as one grant: 40 and 20 add 60 here, though the second panel shows
    // them as two numbers. RefreshReward2 therefore must not add coins again.
    if (property) {
        property->AddItem(ItemHelper::Coin, data->CoinsNum + data->OtherCoinsNum, ItemGotSourceType::starBox, true);
    }
    if (Reward1) {
        Reward1->SetActive(false);
    }
    if (Reward2) {
        Reward2->SetActive(false);
    }
    // A negative OtherID means there is no second reward; zero or above selects the panel with
    // two.
    if (data->OtherID < 0) {
        RefreshReward1();
    } else {
        RefreshReward2();
    }
    if (game) {
        Json parameters = Json::object();
        parameters["StarBoxOpen"] = "boxID : " + std::to_string(data->curBoxID);
        game->LogController().Sink().LogEvent("StarBox", parameters);
        if (StarBoxCtrl* box = game->StarBox()) {
            box->RefreshNextBox();
        }
    }
}

Routine BoxRewardDialogUI::FlyBoxIn() {
    // A window comes out of its parking place only once it shows; the widget's place is read from there.
    for (int frames = 0; IsParked() && frames < 30; ++frames) {
        co_await NextFrame();
    }
    Node* from = data ? data->starBoxPos.Get() : nullptr;
    if (!BoxItem || !from) {
        co_return;
    }
    // The rest place has to be read before the box is moved to the widget, or the flight would end
    // where it starts.
    const Vec2 rest = BoxItem->LocalPosition();
    BoxItem->SetWorldPosition(from->WorldPosition());
    Tweens::Move(*BoxItem, rest, kBoxFlight).SetEase(Ease::OutCubic);
}

void BoxRewardDialogUI::RefreshReward1() {
    if (Reward1_Text) {
        Reward1_Text->SetText(std::to_string(data->CoinsNum));
    }
    if (Reward1) {
        Reward1->SetActive(true);
    }
}

void BoxRewardDialogUI::RefreshReward2() {
    if (Reward2_Text1) {
        Reward2_Text1->SetText(std::to_string(data->CoinsNum));
    }
    const bool extraCoins = data->OtherID == ItemHelper::Coin;
    ShowParent(Reward2_CoinsText, extraCoins);
    ShowParent(Reward2_ItemText, !extraCoins);
    if (extraCoins) {
        if (Reward2_CoinsText) {
            Reward2_CoinsText->SetText(std::to_string(data->OtherCoinsNum));
        }
    } else {
        itemClass = ItemHelper::GetItemClass(data->OtherID);
        // An empty name leaves the label's text alone, while an empty picture key hides the icon.
        if (const std::string name = StarBoxItemClassText(data->OtherID); Reward2_ItemText && !name.empty()) {
            Reward2_ItemText->SetText(name);
        }
        const std::string& picture = ItemConfigMgr::GetItemConfig(data->OtherID).IconName;
        if (Reward2_ItemIcon) {
            Reward2_ItemIcon->GetNode().SetActive(!picture.empty());
            if (!picture.empty()) {
                UIUtil::SetSpriteByKey(Reward2_ItemIcon.Get(), picture);
            }
        }
        GameCtrl* game = GameCtrl::Instance();
        if (PlayerPropertyCtrl* property = game ? game->PlayerProperty() : nullptr) {
            // Class 50 goes through UnlockAni and UseCardAni instead of being added as a count of
            // one.
            if (itemClass == 50) {
                property->UnlockAni(data->OtherID);
                property->UseCardAni(data->OtherID);
            } else {
                property->AddItem(data->OtherID, 1, ItemGotSourceType::starBox, false);
            }
        }
    }
    if (Reward2) {
        Reward2->SetActive(true);
    }
}

void BoxRewardDialogUI::Collect() {
    UIUtil::PlayClickSound();
    if (isClose || !data) {
        return;
    }
    // Set before the flight starts, so that a second tap during it falls out at the check above.
    isClose = true;
    GameViewController::Instance().FlyCoins(&GetNode(), data->CoinsNum + data->OtherCoinsNum,
                                            {this, &BoxRewardDialogUI::CloseUI});
}

void BoxRewardDialogUI::CloseUI() {
    // The window goes when it closes; the close action lives in the record, which the call keeps.
    After(kCloseDelay, {this, [this] {
                            // The local shared_ptr keeps the record, and with it closeAction,
                            // alive without the window's own member. The callback is bound to the
                            // controller because it has to run once the window has closed.
                            const std::shared_ptr<BoxRewardDialogUIData> record = data;
                            GameViewController::Instance().CloseView(GameViewConfigEnum::BoxRewardDialog,
                                                                     {&GameViewController::Instance(), [record] {
                                                                          if (record && record->closeAction) {
                                                                              record->closeAction();
                                                                          }
                                                                      }});
                        }});
}

VELMORA_COMPONENT(BoxRewardDialogUI);

} // namespace Velmora
