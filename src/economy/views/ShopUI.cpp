#include "economy/views/ShopUI.h"

#include <algorithm>

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/FlyCoinBar.h"
#include "services/logic/PlatformManager.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/ShopUIData.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"
#include "utils/GameUtils.h"

namespace Velmora {

namespace {

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

/// The count of a product's first reward of the item, 0 when it gives none.
int CountOf(const ShopItemData& item, int itemId) {
    const auto found = std::find_if(item.items.begin(), item.items.end(),
                                    [itemId](const CommonRewardItemData& reward) { return reward.ID == itemId; });
    return found == item.items.end() ? 0 : found->Count;
}

int CoinsOf(const ShopItemData& item) {
    return CountOf(item, ItemHelper::Coin);
}

/// Shows an amount and its icon, or hides them when there is none.
void ShowAmount(const Handle<Label>& text, const Handle<Node>& group, int count) {
    if (text) {
        text->SetText(count > 0 ? GameUtils::GetAbbreviationFormat(count, 2) : std::string());
    }
    if (group) {
        group->SetActive(count > 0);
    }
}

const std::vector<ShopItemData>& Group(const std::map<SHOPITEMTYPE, std::vector<ShopItemData>>& groups,
                                       SHOPITEMTYPE type) {
    static const std::vector<ShopItemData> none;
    const auto found = groups.find(type);
    return found == groups.end() ? none : found->second;
}

} // namespace

// ---- A product cell ----

void ShopUIItemBase::Init(Action<const ShopItemData&> click) {
    if (click) {
        clickAction = std::move(click);
    }
    if (!inited && purchaseBtn) {
        inited = true;
        purchaseBtn->AddListener({this, &ShopUIItemBase::ClickPurchase});
    }
}

void ShopUIItemBase::RefreshItemData(const ShopItemData* item) {
    if (item) {
        itemData = *item;
    }
    RefreshData();
}

void ShopUIItemBase::RefreshData() {
    if (!itemData) {
        return;
    }
    const ShopItemData& item = *itemData;
    if (purchaseText) {
        purchaseText->SetText(item.SDKLocalizedPrice.empty() ? item.DisplayPrice : item.SDKLocalizedPrice);
    }
    if (titleText) {
        titleText->SetText(Text(item.productName));
    }
    if (coinIcon && !item.AppIconName.empty() && Assets::Find(item.AppIconName, AssetKind::Sprite)) {
        // A cell reused for another product ignores the picture of the one before.
        const std::string wanted = item.AppIconName;
        UIUtil::SetSpriteByKey(coinIcon.Get(), wanted);
    }
    // A reused cell must not keep the previous product's label or count.
    if (bonus) {
        bonus->SetActive(!item.Bouns.empty());
    }
    if (bonusText && !item.Bouns.empty()) {
        bonusText->SetText(Text(item.Bouns));
    }
    ShowAmount(coinText, coinAmount, CoinsOf(item));
    ShowAmount(gemText, gemAmount, CountOf(item, ItemHelper::Diamond));
}

void ShopUIItemBase::SetPurchaseBtnColdTime() {
    if (purchaseBtn) {
        purchaseBtn->interactable = false;
        StartRoutine(ColdTime());
    }
}

Routine ShopUIItemBase::ColdTime() {
    co_await RealSeconds(PURCHASE_COLD_TIME);
    if (purchaseBtn) {
        purchaseBtn->interactable = true;
    }
}

int ShopUIItemBase::GetItemProductId() const {
    return itemData ? itemData->productId : -1;
}

void ShopUIItemBase::ClickPurchase() {
    if (clickAction && itemData) {
        clickAction(*itemData);
    }
}

void ShopUIItemBase::Play(std::string_view state) {
    if (animator && animator->HasState(state)) {
        animator->Play(state, 0);
    }
}

// ---- A pack row ----

void ShopItem_Coin_Packs::Init(Action<const ShopItemData&> click) {
    if (item1) {
        item1->Init(click);
    }
    if (item2) {
        item2->Init(click);
    }
}

void ShopItem_Coin_Packs::RefreshItemData(const ShopItemData* first, const ShopItemData* second) {
    if (item1) {
        item1->RefreshItemData(first);
        // A group that ends on an odd pack shows its last one in the middle of the row, not beside a gap.
        Node& cell = item1->GetNode();
        const float side = second != nullptr ? 0.0f : 0.5f;
        cell.SetAnchors({side, 0.5f}, {side, 0.5f});
        cell.SetPivot({second != nullptr ? 0.0f : 0.5f, 0.5f});
        cell.SetAnchoredPosition({0, 0});
    }
    if (item2) {
        item2->GetNode().SetActive(second != nullptr);
        item2->RefreshItemData(second);
    }
}

void ShopItem_Coin_Packs::Play(std::string_view state) {
    if (animator && animator->HasState(state)) {
        animator->Play(state, 0);
    }
}

// ---- The window ----

std::vector<ShopUI::Row> ShopUI::BuildRows(const std::map<SHOPITEMTYPE, std::vector<ShopItemData>>& groups) {
    std::vector<Row> result;
    for (const ShopItemData& item : Group(groups, SHOPITEMTYPE::SHOPITEM_ONCE_AD)) {
        result.push_back({"ShopItem_Once_ADS", {item}});
    }
    const auto& once = Group(groups, SHOPITEMTYPE::SHOPITEM_ONCE_NORMAL);
    if (!once.empty()) {
        result.push_back({"ShopItem_One_Time_Title", {}});
    }
    for (const ShopItemData& item : once) {
        result.push_back({"ShopItem_Once_Normal", {item}});
    }
    const auto& packs = Group(groups, SHOPITEMTYPE::SHOPITEM_REPEAT_NORMAL);
    if (!packs.empty()) {
        result.push_back({"ShopItem_Coin_Title", {}});
    }
    for (std::size_t i = 0; i < packs.size(); i += 2) {
        Row row{"ShopItem_Coin_Packs", {packs[i]}};
        if (i + 1 < packs.size()) {
            row.products.push_back(packs[i + 1]);
        }
        result.push_back(std::move(row));
    }
    return result;
}

ShopUI::ListCounts ShopUI::CountRows(const std::map<SHOPITEMTYPE, std::vector<ShopItemData>>& groups) {
    ListCounts result;
    result.adDatasCount = static_cast<int>(Group(groups, SHOPITEMTYPE::SHOPITEM_ONCE_AD).size());
    result.onceDatasCount = static_cast<int>(Group(groups, SHOPITEMTYPE::SHOPITEM_ONCE_NORMAL).size());
    result.normalDatasCount = static_cast<int>(Group(groups, SHOPITEMTYPE::SHOPITEM_REPEAT_NORMAL).size() + 1) / 2;
    result.listViewCount = result.adDatasCount + (result.onceDatasCount > 0 ? result.onceDatasCount + 1 : 0) +
                           (result.normalDatasCount > 0 ? result.normalDatasCount + 1 : 0);
    return result;
}

void ShopUI::InitExternalData(const std::any& data) {
    UIDialogBase::InitExternalData(data);
    if (const auto* given = std::any_cast<std::shared_ptr<ShopUIData>>(&data)) {
        record = *given;
    }
    purchasing = false;
    ShowMask(false);
    if (coinBar && record) {
        coinBar->SetCount(record->coinNum);
        coinBar->LockAllButton();
    }
    RefreshShopData();
}

void ShopUI::BeforeOpen() {
    if (coinBar) {
        // Both bars are made from the same template, so that their pivots meet. The bar hangs from the window's
        // root, which the opening leaves in place, not from the panel that springs open.
        coinBar->PlaceInWindow(*this);
    }
    RefreshList();
    // The window is kept between openings; each opening starts at the top of the list, at remove-ads.
    if (ScrollView* scroll =
            listContent && listContent->Parent() ? listContent->Parent()->GetComponent<ScrollView>() : nullptr) {
        scroll->StopMovement();
        scroll->SetContentPosition({0, 0});
    }
    for (const Handle<Node>& row : rowNodes) {
        if (!row) {
            continue;
        }
        if (auto* cell = row->GetComponent<ShopUIItemBase>()) {
            cell->Play("Open");
        } else if (auto* packs = row->GetComponent<ShopItem_Coin_Packs>()) {
            packs->Play("Open");
        }
    }
}

void ShopUI::DoAndroidBack() {
    // The back key closes the shop as its close button does, so the caller hears of it either way.
    if (purchasing || GetCurrentButtonLockState() || !TvUiMgrData() || !TvUiMgrData()->canResponseToAndroidBack) {
        return;
    }
    if (record && record->OnCloseAction) {
        record->OnCloseAction(true);
    }
    CloseView();
}

void ShopUI::OnCloseClicked() {
    if (purchasing || GetCurrentButtonLockState()) {
        return;
    }
    if (record && record->OnCloseAction) {
        record->OnCloseAction(true);
    }
    UIDialogBase::OnCloseClicked();
}

void ShopUI::RefreshShopData() {
    const std::map<SHOPITEMTYPE, std::vector<ShopItemData>> groups =
        record && record->getAllShopItems ? record->getAllShopItems()
                                          : std::map<SHOPITEMTYPE, std::vector<ShopItemData>>{};
    rows = BuildRows(groups);
    counts = CountRows(groups);
}

void ShopUI::RefreshList() {
    if (!listContent) {
        return;
    }
    for (const Handle<Node>& node : rowNodes) {
        if (node) {
            node->Destroy();
        }
    }
    rowNodes.clear();
    const Action<const ShopItemData&> click{this, &ShopUI::OnClickPurchase};
    for (const Row& row : rows) {
        Node* node = Assets::Instantiate("economy/" + row.templateName, listContent.Get());
        if (!node) {
            Debugger::LogDError("ShopUI: no row template " + row.templateName);
            continue;
        }
        node->SetName(row.templateName);
        rowNodes.emplace_back(node);
        if (auto* packs = node->GetComponent<ShopItem_Coin_Packs>()) {
            packs->Init(click);
            packs->RefreshItemData(&row.products[0], row.products.size() > 1 ? &row.products[1] : nullptr);
            packs->Play("Loop");
        } else if (auto* cell = node->GetComponent<ShopUIItemBase>()) {
            if (!row.products.empty()) {
                cell->Init(click);
                cell->RefreshItemData(&row.products[0]);
            }
            cell->Play("Loop");
        }
    }
}

void ShopUI::OnClickPurchase(const ShopItemData& item) {
    // One purchase at a time: taps during the click's delay, the store's answer or the coins' flight do nothing.
    if (purchasing || GetCurrentButtonLockState()) {
        return;
    }
    purchasing = true;
    SoundConfigManager::PlayAudio("au_common_click");
    DelayCall(0.2f, {this, [this, item] { StartPurchase(item); }});
}

void ShopUI::StartPurchase(ShopItemData item) {
    item.position = "shop";
    ShowMask(true);
    if (!PlatformManager::IsInternetReachability()) {
        GameViewController::Instance().ShowCommonTip(Text("Shop_No_Internet"));
        EndPurchase();
        return;
    }
    Debugger::Log(LogTag::Iap, "shop purchase " + item.productKey);
    Debugger::Log(LogTag::Iap, "price " + item.DisplayPrice);
    if (!record || !record->clickPurchaseAction) {
        EndPurchase();
        return;
    }
    record->clickPurchaseAction(item, {this, &ShopUI::OnPurchaseResult}, {this, &ShopUI::OnRewardClaimed});
}

void ShopUI::OnPurchaseResult(bool success) {
    if (!success) {
        EndPurchase();
        return;
    }
    // A bought once-only pack or remove-ads leaves the list; the mask stays until the coins have flown.
    RefreshShopData();
    RefreshList();
}

void ShopUI::OnRewardClaimed(const ShopItemData& item) {
    // A flight of no coins still commits what the purchase granted, and ends at once.
    const int coins = CoinsOf(item);
    const Action<> done{this, [this] { EndPurchase(); }};
    if (!GetNode().IsActiveInHierarchy() || IsClosing()) {
        // The shop closed while the store answered (a soft restart goes home): the coins fly to the coin bar that
        // shows now, not to this window's hidden one.
        GameViewController::Instance().FlyCoins(nullptr, coins, done);
        return;
    }
    Node* start = Mask ? Mask.Get() : &GetNode();
    GameViewController::Instance().FlyCoins(start, coinBar ? &coinBar->GetNode() : nullptr, coins, done, 0,
                                            FlyItemType::Fly_Coin, 0);
}

void ShopUI::EndPurchase() {
    purchasing = false;
    ShowMask(false);
}

void ShopUI::ShowMask(bool show) {
    if (Mask) {
        Mask->SetActive(show);
    }
}

// ---- The reward window ----

void ShopRewardDialogUI::InitExternalData(const std::any& data) {
    UIDialogBase::InitExternalData(data);
    isClick = false;
    record = nullptr;
    if (const auto* given = std::any_cast<std::shared_ptr<ShopRewardUIData>>(&data); given && *given) {
        record = *given;
    }
    if (closeBtn) {
        closeBtn->GetNode().SetActive(false);
    }
    if (Btn) {
        Btn->interactable = true;
    }
}

namespace {

/// Shows a reward's picture on an icon; a reward without a picture of its own keeps the layout's.
void ShowRewardIcon(Node* slot, const CommonRewardItemData& reward) {
    auto* icon = slot ? slot->Find<SpriteImage>("Icon") : nullptr;
    const std::string& picture = reward.config.IconName;
    if (icon && !picture.empty() && Assets::Find(picture, AssetKind::Sprite)) {
        UIUtil::SetSpriteByKey(icon, picture);
    }
}

/// A reward's amount as its count text shows it: remove-ads is had once, not counted, and goes by its name.
std::string RewardAmount(const CommonRewardItemData& reward) {
    return reward.ID == ItemConst::NoAds ? Text("Item_Name_NoAds") : GameUtils::GetAbbreviationFormat(reward.Count, 2);
}

} // namespace

void ShopRewardDialogUI::BeforeOpen() {
    UIDialogBase::BeforeOpen();
    const std::vector<CommonRewardItemData> none;
    const std::vector<CommonRewardItemData>& rewards = record ? record->rewards : none;
    if (reward1) {
        reward1->SetActive(rewards.size() == 1);
    }
    if (reward2) {
        reward2->SetActive(rewards.size() > 1);
    }
    const auto coin = std::find_if(rewards.begin(), rewards.end(),
                                   [](const CommonRewardItemData& reward) { return reward.ID == ItemHelper::Coin; });
    if (coin != rewards.end()) {
        const std::string amount = GameUtils::GetAbbreviationFormat(coin->Count, 2);
        for (const Handle<Label>& count : {coins1Num, coins2Num}) {
            if (count) {
                count->SetText(amount);
            }
        }
    }
    if (rewards.size() == 1) {
        // The one reward fills the single layout, with its own picture where it is not coins.
        if (rewards[0].ID != ItemHelper::Coin) {
            if (coins1Num) {
                coins1Num->SetText(RewardAmount(rewards[0]));
            }
            ShowRewardIcon(reward1.Get(), rewards[0]);
        }
    } else if (rewards.size() > 1 && reward2) {
        // The several-rewards layout: the coins beside the first of the rest.
        const auto extra = std::find_if(rewards.begin(), rewards.end(), [](const CommonRewardItemData& reward) {
            return reward.ID != ItemHelper::Coin;
        });
        if (Node* coins = reward2->Find("Coins")) {
            coins->SetActive(coin != rewards.end());
        }
        if (Node* other = reward2->Find("Extra"); other && extra != rewards.end()) {
            ShowRewardIcon(other, *extra);
            if (auto* count = other->Find<Label>("Count")) {
                count->SetText(RewardAmount(*extra));
            }
        }
    }
}

void ShopRewardDialogUI::DoAndroidBack() {
    // The back key claims as the button does: a window closed without its claim would leave the shop waiting for
    // coins that never fly.
    if (!GetCurrentButtonLockState() && TvUiMgrData() && TvUiMgrData()->canResponseToAndroidBack) {
        OnClaimClicked();
    }
}

void ShopRewardDialogUI::OnClaimClicked() {
    SoundConfigManager::PlayAudio("au_common_click");
    if (isClick) {
        return;
    }
    isClick = true;
    if (animator && animator->HasState("Close")) {
        animator->Play("Close");
    }
    DelayCall(CLOSE_DELAY, {this, [this] {
                                const Action<> then = record ? record->claimClickCallback : Action<>{};
                                CloseView();
                                if (then) {
                                    then();
                                }
                            }});
}

VELMORA_COMPONENT(ShopUIItemBase);
VELMORA_COMPONENT(ShopItem_Coin_Packs);
VELMORA_COMPONENT(ShopUI);
VELMORA_COMPONENT(ShopRewardDialogUI);

} // namespace Velmora
