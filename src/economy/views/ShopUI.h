#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/logic/ShopCtrl.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class FlyCoinBar;
class Label;
class SpriteImage;
struct ShopRewardUIData;
struct ShopUIData;

/// One product cell of the shop: its picture, price, coin and gem counts and bonus label, and a buy button that hands
/// the product to the window's click handler. Title rows carry it too, for their animation only.
class ShopUIItemBase : public Component {
public:
    static constexpr float PURCHASE_COLD_TIME = 1.0f;

    Handle<Button> purchaseBtn;
    Handle<Label> purchaseText;
    Handle<SpriteImage> coinIcon;
    Handle<Label> coinText;
    /// The coin and gem amounts, each with its icon; one hides when the product gives none of it.
    Handle<Node> coinAmount;
    Handle<Label> gemText;
    Handle<Node> gemAmount;
    Handle<Label> titleText;
    Handle<Node> bonus;
    Handle<Label> bonusText;
    Handle<Animator> animator;
    VELMORA_FIELDS(purchaseBtn, purchaseText, coinIcon, coinText, coinAmount, gemText, gemAmount, titleText, bonus,
                   bonusText, animator)

    virtual void Init(Action<const ShopItemData&> click);
    virtual void RefreshData();
    virtual void SetPurchaseBtnColdTime();
    virtual void RefreshItemData(const ShopItemData* item);
    virtual int GetItemProductId() const;
    virtual void ClickPurchase();
    void Play(std::string_view state);

    /// The cell's kind of product; the cells are laid out by group, so nothing here tells the kinds apart.
    SHOPITEMTYPE ItemType = SHOPITEMTYPE::SHOPITEM_REPEAT_NORMAL;

private:
    Routine ColdTime();

    std::optional<ShopItemData> itemData;
    Action<const ShopItemData&> clickAction;
    bool inited = false;
    VELMORA_ACTIONS(ClickPurchase)
};

/// A row of two coin packs; the second cell hides when the group has an odd count.
class ShopItem_Coin_Packs : public Component {
public:
    Handle<ShopUIItemBase> item1, item2;
    Handle<Animator> animator;
    VELMORA_FIELDS(item1, item2, animator)

    void Init(Action<const ShopItemData&> click);
    void RefreshItemData(const ShopItemData* first, const ShopItemData* second);
    void Play(std::string_view state);
};

/// The shop window (3): remove-ads, the one-time packs under their title and the repeatable packs two a row under
/// theirs, over the shop's coin bar. A tap buys through the record's purchase entry; while a purchase is under way
/// the `Mask` blocks the list and further taps are ignored, until the purchase fails or its coins have flown.
class ShopUI : public UIDialogBase {
public:
    /// One list row: its template and the products it shows (none for a title).
    struct Row {
        std::string templateName;
        std::vector<ShopItemData> products;
    };
    /// The rows for the offered groups, top to bottom.
    static std::vector<Row> BuildRows(const std::map<SHOPITEMTYPE, std::vector<ShopItemData>>& groups);
    /// The group sizes in rows: remove-ads, one-time packs, pack rows of two, and all rows with the two titles.
    struct ListCounts {
        int adDatasCount = 0;
        int onceDatasCount = 0;
        int normalDatasCount = 0;
        int listViewCount = 0;
    };
    static ListCounts CountRows(const std::map<SHOPITEMTYPE, std::vector<ShopItemData>>& groups);

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void DoAndroidBack() override;

    bool IsPurchasing() const { return purchasing; }
    int RowCount() const { return static_cast<int>(rows.size()); }
    const ListCounts& Counts() const { return counts; }

    Handle<Node> listContent;
    Handle<FlyCoinBar> coinBar;
    Handle<Node> Mask;
    VELMORA_FIELDS(listContent, coinBar, Mask)

protected:
    void OnCloseClicked() override;

private:
    void RefreshShopData();
    void RefreshList();
    void OnClickPurchase(const ShopItemData& item);
    void StartPurchase(ShopItemData item);
    void OnPurchaseResult(bool success);

    void OnRewardClaimed(const ShopItemData& item);
    void EndPurchase();
    void ShowMask(bool show);

    std::shared_ptr<ShopUIData> record;
    std::vector<Row> rows;
    ListCounts counts;
    std::vector<Handle<Node>> rowNodes;
    bool purchasing = false;
};

/// The shop reward window (118): what a purchase gave, in one layout for a single reward and another for several,
/// and a claim button. The first claim plays "Close" and, half a second on, closes the window and lets the shop fly
/// the coins; the back key claims the same way, since closing unclaimed would leave the shop waiting.
class ShopRewardDialogUI : public UIDialogBase {
public:
    static constexpr float CLOSE_DELAY = 0.5f;

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void DoAndroidBack() override;
    void OnClaimClicked();

    Handle<Node> reward1, reward2;
    Handle<Label> coins1Num, coins2Num;
    Handle<Button> Btn;
    Handle<Animator> animator;
    VELMORA_FIELDS(reward1, reward2, coins1Num, coins2Num, Btn, animator)

private:
    std::shared_ptr<ShopRewardUIData> record;
    bool isClick = false;
    VELMORA_ACTIONS(OnClaimClicked)
};

} // namespace Velmora
