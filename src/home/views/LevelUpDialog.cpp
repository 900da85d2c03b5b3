/*
 * Shows the player's level progress as a block of five markers with a bar and two reward panels,
 * and hands out the rewards after a level-up. A single bool passed on opening picks the level-up
 * form or the plain one, and FillViewData then fills everything from PlayerInfoCtrl, using the
 * markers and the bar width that BindingViewVariable gathered. Collecting locks the home screen,
 * closes the window and starts the reward flights. A shared counter notices the last landing, and
 * only then is home unlocked and its queue resumed.
 */
#include "home/views/LevelUpDialog.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "data/config/CommonConst.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigRecords.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/HomeUI.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"
#include "utils/GameUtils.h"

namespace Velmora {

namespace {

std::string Text(std::string_view key, std::vector<std::string> params = {}) {
    return TextConfigManager::Instance().GetText(key, params);
}

// Scans the table for the ID. An item without a row gives null, and FlyClimbRewards then starts no
// flight for it.
const DecoConfig* Decoration(int itemId) {
    for (const DecoConfig& deco : ConfigManager::GetDecoConfig()) {
        if (deco.ID == itemId) {
            return &deco;
        }
    }
    return nullptr;
}

const AquariumsConfig* AquariumRow(int itemId) {
    for (const AquariumsConfig& aquarium : ConfigManager::GetAquariumConfig()) {
        if (aquarium.ID == itemId) {
            return &aquarium;
        }
    }
    return nullptr;
}

// The result points into the configuration's own map and is not a copy, so it must not outlive
// that table.
const CharacterConfig* Character(int itemId) {
    if (CharacterConfigDataDictionary* characters = ConfigManager::GetCharacterConfigs()) {
        const auto& rows = characters->DataMap();
        if (const auto found = rows.find(itemId); found != rows.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

/// The picture of a character, an aquarium or a decoration reward; empty for anything else or a missing row.
std::string RewardPicture(int itemId) {
    const int itemClass = ItemHelper::GetItemClass(itemId);
    if (itemClass == 41) {
        const AquariumsConfig* aquarium = AquariumRow(itemId);
        return aquarium ? aquarium->FishTankImg : std::string();
    }
    if (itemClass == 60) {
        if (CharacterConfigDataDictionary* characters = ConfigManager::GetCharacterConfigs()) {
            const auto& rows = characters->DataMap();
            if (const auto found = rows.find(itemId); found != rows.end()) {
                // The panels use LevelIconName for a character, while the flight after collecting
                // uses IconName.
                return found->second.LevelIconName;
            }
        }
    } else if (itemClass == 42) {
        for (const DecoConfig& deco : ConfigManager::GetDecoConfig()) {
            if (deco.ID == itemId) {
                return deco.Thumbnail;
            }
        }
    }
    return {};
}

PlayerInfoCtrl* Info() {
    GameCtrl* logic = GameCtrl::Instance();
    return logic ? logic->PlayerInfo() : nullptr;
}

} // namespace

// ---- A marker ----

void LevelUpRewardItem::BindData(int level, int position, int playerLevel, bool hasReward, Action<int> onClick) {
    index = position;
    onBoxClicked = std::move(onClick);
    if (txtLevel) {
        txtLevel->SetText(std::to_string(level));
    }
    if (animator) {
        // The state name is built from two parts, the kind and whether the level is reached.
        // Position 4 with a reward at level 9 gives "Box5_Normal" for a player at level 7 and
        // "Box5_Finish" at level 9; a reward at any other position uses "Box3".
        const std::string kind = !hasReward ? "Icon" : (position == 4 ? "Box5" : "Box3");
        animator->Play(kind + (level > playerLevel ? "_Normal" : "_Finish"), 0);
        animator->Update(0);
    }
}

void LevelUpRewardItem::OnBoxClicked() {
    if (onBoxClicked) {
        // The marker reports only its position; which positions lead to a panel is decided in
        // LevelUpDialog::OnBoxClicked.
        onBoxClicked(index);
    }
}

// ---- A panel ----

void LevelUpTabView::BindData(int level, const PlayerInfoCtrl& info) {
    if (txtLevel) {
        txtLevel->SetText(Text("Level_Up_Subtitle", {std::to_string(level)}));
    }
    // A level not reached yet shows what it would pay now, its extra aquarium included; a reached one what it paid.
    const auto [item, count] = info.LevelRewardOf(info.GetPlayerLevelConfig(level));
    const bool coins = item == ItemHelper::Coin;
    if (coinGroup) {
        coinGroup->SetActive(coins);
    }
    if (txtCoin && coins) {
        txtCoin->SetText(GameUtils::GetAbbreviationFormat(count, 2));
    }
    std::string picture = RewardPicture(item);
    // A picture whose sprite cannot be found is treated as no picture, so the item group is hidden
    // instead of showing an image that was never set.
    if (!picture.empty() && !Assets::Find(picture, AssetKind::Sprite)) {
        picture.clear();
    }
    if (itemGroup) {
        itemGroup->SetActive(!coins && !picture.empty());
    }
    if (imgItem && !picture.empty()) {
        UIUtil::SetSpriteByKey(imgItem.Get(), picture);
    }
    if (!txtDeals) {
        return;
    }
    const int playerLevel = info.GetPlayerLevel();
    // The number of deals to go makes sense only for a level still ahead. The return below also
    // keeps NeedDeals from being asked about a level already reached.
    txtDeals->GetNode().SetActive(playerLevel < level);
    if (playerLevel >= level) {
        return;
    }
    const int dealExp = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonLevel_RewardExp);
    const int needDeals = LevelUpDialog::NeedDeals(info, playerLevel, info.GetPlayerExp(false), level, dealExp);
    // The singular text serves a count of 1 and also 0, which NeedDeals returns when a deal pays
    // no experience.
    txtDeals->SetText(needDeals > 1 ? Text("Level_Up_Deal_Notice", {std::to_string(needDeals)})
                                    : Text("Level_Up_Deal_Notice_s"));
}

// ---- The window ----

int LevelUpDialog::BlockStart(int level, bool isLevelUp) {
    // Integer division rounds down to blocks of four, and neighbouring blocks share a marker. On
    // reaching level 5 the start is (5 - 2) / 4 * 4 = 0, so the markers run from 1 to 5 and the
    // climb ends at the last one; in the plain form it is (5 - 2 + 1) / 4 * 4 = 4, and they run
    // from 5 to 9.
    return (level - 2 + (isLevelUp ? 0 : 1)) / 4 * 4;
}

float LevelUpDialog::BarShare(int level, int blockStart, float progress) {
    // Four gaps lie between five markers, a quarter of the bar each. Level 7 in the block starting
    // at 4, half way to the next level, gives 0.5 * 0.25 + 2 * 0.25 = 0.625. At the block's last
    // marker the levels alone fill the bar, and the cap cuts off any further progress.
    return std::min(progress * 0.25f + static_cast<float>(level - blockStart - 1) * 0.25f, 1.0f);
}

// Adds up the experience still missing up to the target and turns it into deals. The target must
// lie above the level, since the cost of the next level is counted in any case.
int LevelUpDialog::NeedDeals(const PlayerInfoCtrl& info, int level, int exp, int target, int dealExp) {
    int needExp = info.GetPlayerLevelConfig(level + 1).ExpCost - exp;
    for (int next = level + 2; next <= target; ++next) {
        needExp += info.GetPlayerLevelConfig(next).ExpCost;
    }
    // Rounds up, because a part of a deal still has to be played. With costs of 100 and 150, 40
    // experience in hand and 50 per deal, 60 + 150 = 210 is missing, and (210 + 49) / 50 gives 5
    // deals. The test keeps a deal worth 0 from dividing by zero.
    const int needDeals = dealExp > 0 ? (needExp + dealExp - 1) / dealExp : 0;
    Debugger::LogD("level: " + std::to_string(target) + ", needExp: " + std::to_string(needExp) +
                   ", dealExp: " + std::to_string(dealExp) + ", needDeals: " + std::to_string(needDeals));
    return needDeals;
}

void LevelUpDialog::InitExternalData(const std::any& data) {
    UIDialogBase::InitExternalData(data);
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so such data opens the plain form.
    const bool* flag = std::any_cast<bool>(&data);
    isLevelUp = flag && *flag;
    FillViewData();
}

void LevelUpDialog::BindingViewVariable() {
    UIDialogBase::BindingViewVariable();
    // The close button sits in the panel's corner, not at the root.
    if (Button* corner = GetNode().Find<Button>("Window/CloseBtn"); corner && !closeBtn) {
        closeBtn = corner;
        // Earlier listeners are removed so that one click closes the window only once.
        corner->RemoveAllListeners();
        corner->AddListener({this, &LevelUpDialog::OnCloseClicked});
    }
    // Emptied first, so that binding again does not double the markers. The order of the children
    // decides each marker's position.
    rewardItems.clear();
    if (transRewardItems) {
        for (Node* child : transRewardItems->Children()) {
            if (LevelUpRewardItem* item = child->GetComponent<LevelUpRewardItem>()) {
                rewardItems.emplace_back(item);
            }
        }
    }
    if (imgProgress) {
        // The full width has to be read before FillViewData shrinks the bar, because each share is
        // taken of this width.
        progressWidth = imgProgress->SizeDelta().x;
    }
}

void LevelUpDialog::FillViewData() {
    PlayerInfoCtrl* info = Info();
    if (!info) {
        return;
    }
    const int level = info->GetPlayerLevel();
    if (transLevelUp) {
        transLevelUp->SetActive(isLevelUp);
    }
    if (txtCurLevel) {
        txtCurLevel->GetNode().SetActive(!isLevelUp);
        txtCurLevel->SetText(Text("PlayerLevelReward_Title", {std::to_string(level)}));
    }
    const int block = BlockStart(level, isLevelUp);
    for (std::size_t i = 0; i < rewardItems.size() && i < 5; ++i) {
        if (rewardItems[i]) {
            // Markers count on from the block's start: block 4 shows levels 5 to 9. Children
            // beyond the fifth are left as they are.
            const int markerLevel = block + static_cast<int>(i) + 1;
            rewardItems[i]->BindData(markerLevel, static_cast<int>(i), level,
                                     info->GetPlayerLevelConfig(markerLevel).RewardType > 0,
                                     {this, &LevelUpDialog::OnBoxClicked});
        }
    }
    if (imgProgress) {
        const Vec2 size = imgProgress->SizeDelta();
        imgProgress->SetSizeDelta(
            {BarShare(level, block, std::min(1.0f, info->CalculatePlayerLevelProgress(false))) * progressWidth,
             size.y});
    }
    // The two panels belong to the third and the fifth marker, so block 4 describes levels 7 and
    // 9.
    if (tab3View) {
        tab3View->BindData(block + 3, *info);
    }
    if (tab5View) {
        tab5View->BindData(block + 5, *info);
    }
    // Collect appears only if the level just reached pays something itself; in every other case OK
    // takes its place.
    const bool collect = isLevelUp && info->GetPlayerLevelConfig(level).RewardType > 0;
    if (btnCollect) {
        btnCollect->GetNode().SetActive(collect);
        btnCollect->interactable = true;
    }
    if (btnOk) {
        btnOk->GetNode().SetActive(!collect);
    }
    if (closeBtn) {
        // The level-up form has no close button, so the player leaves it through Collect or OK,
        // both of which go through OnCollectClicked.
        closeBtn->GetNode().SetActive(!isLevelUp);
    }
    if (transTab) {
        // The third panel comes first when the climb ended on its level, or when that level is
        // still ahead and pays a character, class 60. In block 4, reaching 7 opens it, while at
        // level 6 it opens only if 7 pays a character; otherwise the fifth panel shows.
        const bool third =
            (isLevelUp && level == block + 3) ||
            (level < block + 3 && ItemHelper::GetItemClass(info->GetPlayerLevelConfig(block + 3).RewardType) == 60);
        transTab->Play(third ? "Level3_Normal" : "Level5_Normal", 0);
        transTab->Update(0);
    }
    Json parameters = Json::object();
    if (isLevelUp) {
        if (openAnimator) {
            openAnimator->Play("Open_02", 0);
        }
        SoundConfigManager::PlayAudio("au_levelup_popup");
        const PlayerLevelConfig row = info->GetPlayerLevelConfig(level);
        parameters["LevelUpPopup"] = "1";
        parameters["CurrentLevel"] = level;
        parameters["RewardType"] = row.RewardType;
        parameters["RewardValue"] = row.RewardValue;
    } else {
        parameters["ClickLevel"] = "1";
        parameters["CurrentLevel"] = level;
    }
    if (GameCtrl* game = GameCtrl::Instance()) {
        game->LogController().Sink().LogEvent(GameLogEvents::LevelUp, parameters);
    }
}

void LevelUpDialog::OnOkClicked() {
    if (isLevelUp) {
        // The level-up form shows OK only when its own level pays nothing; the levels climbed on the way may have,
        // and theirs fly as Collect's do.
        OnCollectClicked();
        return;
    }
    UIUtil::PlayClickSound();
    CloseView();
}

void LevelUpDialog::OnCollectClicked() {
    UIUtil::PlayClickSound();
    if (btnCollect) {
        // Disabled at once, so that a second tap cannot start the flights twice; FillViewData
        // enables it again for the next opening.
        btnCollect->interactable = false;
    }
    PlayerInfoCtrl* info = Info();
    TvUIMgr* ui = TvUIMgr::Instance();
    auto* home = ui ? dynamic_cast<HomeUI*>(ui->GetTargetUICtrl(GameViewConfigEnum::HomeUI)) : nullptr;
    if (home) {
        // Home is locked and its queue held back before this window closes, because closing may
        // reveal home and start the queue while rewards are still in the air. UnlockHomeUI undoes
        // both.
        home->LockAllButton();
        home->SetBlockOneByOneOnReveal(true);
    }
    Node* from = &GetNode();
    CloseView();
    if (!isLevelUp || !info) {
        // No flight will follow on this path, so the hold on home has to be released here.
        UnlockHomeUI();
        return;
    }
    FlyClimbRewards(*info, from);
}

void LevelUpDialog::FlyClimbRewards(const PlayerInfoCtrl& info, Node* from) {
    // Every level this climb reached paid its reward as it was reached (the coins as temporary); each flies to its
    // place now: the coins of them all in one flight to the coin bar (whose landing commits them), a decoration
    // into the aquarium, an aquarium to the aquarium button, a character to fishing. Home goes on after the last.
    std::vector<int> levels = info.LastClimb();
    if (levels.empty()) {
        // Without a recorded climb the current level alone is paid out.
        levels.push_back(info.GetPlayerLevel());
    }
    GameViewController& view = GameViewController::Instance();
    // The count starts at 1 for this function itself. A flight that landed while others are still
    // being launched could otherwise bring it to 0 and unlock home too early.
    auto flying = std::make_shared<int>(1);
    const Action<> landed = {&view, [flying] {
                                 if (--*flying == 0) {
                                     UnlockHomeUI();
                                 }
                             }};
    int coins = 0;
    for (const int level : levels) {
        const PlayerLevelConfig row = info.GetPlayerLevelConfig(level);
        if (row.RewardType <= 0) {
            continue;
        }
        switch (ItemHelper::GetItemClass(row.RewardType)) {
        // Coins are only added up here and fly together after the loop; any other item of class 20
        // adds nothing and gets no flight.
        case 20: coins += row.RewardType == ItemHelper::Coin ? row.RewardValue : 0; break;
        case 42:
            if (const DecoConfig* deco = Decoration(row.RewardType)) {
                // Counted before the flight starts and only when the row exists; a count without a
                // landing would leave home locked for good.
                ++*flying;
                const int id = deco->ID;
                view.FlyDecoretion(from, *deco, {&view, [id, landed] {
                                                     // The decoration's appearance is announced before
                                                     // the landing is counted, so listeners hear of it
                                                     // before home can go on.
                                                     UIUtil::Broadcast(std::string(MessageEventName::FISH_DECO_APPEAR),
                                                                       id);
                                                     landed();
                                                 }});
            }
            break;
        case 41:
            if (const AquariumsConfig* aquarium = AquariumRow(row.RewardType)) {
                ++*flying;
                view.FlyTankImg(from, aquarium->FishTankImg, landed);
            }
            break;
        case 60:
            if (const CharacterConfig* character = Character(row.RewardType)) {
                ++*flying;
                view.FlyNpcImg(from, character->IconName, landed);
            }
            break;
        default: break;
        }
    }
    if (coins > 0) {
        // Levels paying 200 and 300 coins make a single flight of 500, which counts as one
        // landing.
        ++*flying;
        view.FlyCoins(from, coins, landed);
    }
    // Gives back the function's own count. With a decoration and coins in flight it goes from 3 to
    // 2, and the two landings bring it to 0; with no flights at all home is unlocked right here.
    landed();
}

void LevelUpDialog::OnBoxClicked(int position) {
    if (!transTab) {
        return;
    }
    // Only the third and fifth markers switch panels, and only when the other panel is at rest.
    // While a change is playing neither state test matches, so taps are ignored.
    if (position == 2 && transTab->IsInState("Level5_Normal")) {
        transTab->Play("Level5ToLevel3", 0);
        UIUtil::PlayClickSound();
    } else if (position == 4 && transTab->IsInState("Level3_Normal")) {
        transTab->Play("Level3ToLevel5", 0);
        UIUtil::PlayClickSound();
    }
}

void LevelUpDialog::UnlockHomeUI() {
    TvUIMgr* ui = TvUIMgr::Instance();
    auto* home = ui ? dynamic_cast<HomeUI*>(ui->GetTargetUICtrl(GameViewConfigEnum::HomeUI)) : nullptr;
    if (!home) {
        return;
    }
    // The hold is lifted before the queue is asked to continue. Without a home window there is
    // nothing to release, and the function has already returned.
    home->SetBlockOneByOneOnReveal(false);
    home->UnLockAllButtonOnNextFrame();
    home->ContinueWithOneByOne();
}

VELMORA_COMPONENT(LevelUpRewardItem);
VELMORA_COMPONENT(LevelUpTabView);
VELMORA_COMPONENT(LevelUpDialog);

} // namespace Velmora
