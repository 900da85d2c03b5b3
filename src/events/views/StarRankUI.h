#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "home/views/RowPool.h"
#include "ui/data/StarRankUIData.h"
#include "ui/window/CloseOnlyWindow.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;
class Node;
class ScrollView;
class SimpleCountDown;
class SpriteImage;

/// One row of the tournament's rank list: place (a badge for the first three), avatar, name, stars and the coins the
/// place pays. The player's row has a background of its own and a tap on it opens the profile editor.
class RankListItemCellView : public Component {
public:
    /// The row's own place and reward; its name, stars, avatar and background from `shown` when given (a stand-in
    /// while the player's row moves up), else from the row.
    void SetData(const UserRankData& row, Action<int> click, const UserRankData* shown = nullptr);
    /// The name and avatar of the row's own data again, without the stand-in.
    void RefreshUserInfo();
    /// Places the row's content; (0, 0) is its place at rest.
    void SetAnchorPos(float x, float y);
    /// The entry slide: the content at `animOffset` for 0, at rest for 1.
    void UpdateAnchoredPos(float progress);

    /// Where the content starts its entry slide.
    float animOffset = 0;
    /// The reward number's outline for a place, none for no place; the list supplies it.
    std::function<const Color*(int)> getRewardNumMat;

    Handle<Node> container;
    Handle<Label> rankText;
    Handle<Label> nameText;
    Handle<Label> rewardText;
    Handle<Label> starText;
    Handle<SpriteImage> avatar;
    Handle<Node> badge1;
    Handle<Node> badge2;
    Handle<Node> badge3;
    Handle<Node> rewardBack1;
    Handle<Node> rewardBack2;
    Handle<Node> rewardBack3;
    Handle<Node> rewardBack4;
    Handle<Node> myBack;
    Handle<Node> otherBack;
    VELMORA_FIELDS(container, rankText, nameText, rewardText, starText, avatar, badge1, badge2, badge3, rewardBack1,
                   rewardBack2, rewardBack3, rewardBack4, myBack, otherBack)

    const UserRankData& Data() const { return data; }

private:
    void OnClick();
    void ShowUser(const UserRankData& user);

    UserRankData data;
    Action<int> onClick;
    VELMORA_ACTIONS(OnClick)
};

/// The tournament's rank list: the time left, whether the round is on or over, the player's place and the fifty rows,
/// which slide in one after another as the list opens. When the time runs out while it is open, it asks for the end
/// reward.
class RankListUI : public UIWindowBase {
public:
    /// A row's place in the list: the row and the gap under it.
    static constexpr float cellHeight = 136;
    static constexpr float loadAnimDuration = 0.2f;
    static constexpr float loadAnimInterval = 0.05f;
    static constexpr float itemOffset = 720;
    /// The list's top padding and the gap between rows, as its layout places them.
    static constexpr float kListTop = 6;
    static constexpr float kRowGap = 8;
    /// The player's row rising: lifted, carried to its new place, set down.
    static constexpr float changeRankScaleBigTime = 0.3f;
    static constexpr float changeRankMoveTime = 0.3f;
    static constexpr float changeRankScaleNormalTime = 0.1f;
    /// Scrolling the list toward the player's new place when that place is out of view.
    static constexpr float changeRankSlideTime = 0.5f;

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override { LockAllButton(); }
    void AfterOpen() override;
    void LockAllButton() override;
    void UnLockAllButton() override;
    /// A changed profile renames the player's row and changes its avatar.
    std::vector<std::string> ListEventInterests() override { return {"user_info_refresh"}; }
    void HandleEvent(EventData& e) override;

    Handle<Button> closeButton;
    Handle<Button> helpButton;
    Handle<Node> rowTemplate;
    Handle<Node> rowContainer;
    Handle<SimpleCountDown> countDown;
    Handle<Node> onIcon;
    Handle<Node> overIcon;
    Handle<Label> rankText;
    Handle<Label> hintText;
    Handle<ScrollView> scroll;
    /// The reward number's outline by place, the last one for every lower place, so it matches the place's pill.
    std::vector<Color> rewardNumMats;
    VELMORA_FIELDS(closeButton, helpButton, rowTemplate, rowContainer, countDown, onIcon, overIcon, rankText, hintText,
                   scroll, rewardNumMats)

    /// While the player's row moves up, the places it passes show the order from before: its old place shows the
    /// player, and each place from its new one up to the old shows the row now one place lower. None otherwise.
    std::optional<UserRankData> GetFakeRankData(int realRank) const;
    /// The reward number's outline for a place: none below place 1.
    const Color* GetRewardNumMat(int rank) const;
    /// The row of a 0-based index, null beyond the list.
    RankListItemCellView* RowAt(int index) const;
    const std::vector<UserRankData>& Shown() const { return dataList; }
    const std::vector<UserRankData>& ActiveOpponents() const { return activeList; }

private:
    void RefreshTop();
    void OnComplete();
    Routine EntryAnimation();
    /// The player moved up since the list last showed: the list starts at the old place, scrolls to the new one and
    /// the player's row rises there.
    Routine RankChangeAnimation(int oldRank);
    /// The end of either animation: the input back, the shown place stored, the pinned rows set.
    void FinishAnimation(bool storeRank);
    /// Every row with its data, through the stand-ins while they apply.
    void RefreshRows();
    /// Whether a row lies wholly inside the list's view.
    bool OnScreen(int index) const;
    float RowTop(int index) const;
    static constexpr float RowHeight() { return cellHeight - kRowGap; }
    /// The in-out cubic scroll of the list to `to` over `seconds`.
    /// Eases the list to a scroll position. A `rider` (the lifted row) keeps to the place it rose from as the list
    /// moves, but stays inside the list's view.
    Routine ScrollList(float to, float seconds, Handle<Node> rider = {});
    /// The player's row pinned to the top or bottom edge while it is scrolled out of sight.
    void RefreshMyRankInfo();
    void InitMyRankUpDown();
    /// The scroll that puts row `index` (0-based) at `fraction` of the view's height from its top.
    float ScrollFor(int index, float fraction) const;
    float ViewHeight() const;
    float MaxScroll() const;
    void OnClickClose();
    void ClickHelp();
    void OnClickRow(int rank);

    /// In debug builds: a button under the list's top that opens the panel of the round's active opponents.
    void MakeDebugOverlay();
    void BuildDebugOverlay();

    RankListUIData record;
    std::vector<UserRankData> dataList;
    /// The active opponents at opening, the longest planned first, and whether their panel shows.
    std::vector<UserRankData> activeList;
    bool showDebugInfo = false;
    const UserRankData* myRankData = nullptr;
    bool isOver = false;
    bool doingAnim = false;
    RowPool<RankListItemCellView> rows;
    Handle<RankListItemCellView> myRankUp;
    Handle<RankListItemCellView> myRankDown;
    VELMORA_ACTIONS(OnClickClose, ClickHelp)
};

/// The start of a tournament round: what it is and play, which starts the next main level for stars.
class StarRankStartUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterOpen() override { UnLockAllButton(); }
    void LockAllButton() override;
    void UnLockAllButton() override;

    Handle<Button> playButton;
    Handle<Button> closeButton;
    VELMORA_FIELDS(playButton, closeButton)

private:
    void OnClickPlay();
    void OnClickClose();

    RankListStartUIData record;
    VELMORA_ACTIONS(OnClickPlay, OnClickClose)
};

/// The end of a round: the final place and the coins it pays. Claim and close both pay through the record, once:
/// the first tap locks both buttons.
class StarRankRewardUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override { LockAllButton(); }
    void AfterOpen() override { UnLockAllButton(); }
    void LockAllButton() override;
    void UnLockAllButton() override;

    Handle<Button> claimButton;
    Handle<Button> closeButton;
    Handle<Label> rankText;
    Handle<Label> rewardText;
    Handle<Label> starText;
    VELMORA_FIELDS(claimButton, closeButton, rankText, rewardText, starText)

private:
    void ClickClaim();

    RankListRewardUIData record;
    bool claimed = false;
    VELMORA_ACTIONS(ClickClaim)
};

/// How the tournament is played: fixed pages and a close button.
class RankListHTPUI : public CloseOnlyWindow {};

} // namespace Velmora
