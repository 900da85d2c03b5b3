#include "events/views/StarRankUI.h"

#include <algorithm>
#include <cmath>

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/SimpleCountDown.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

void Click() {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
}

void Interactable(const Handle<Button>& button, bool on) {
    if (button) {
        button->interactable = on;
    }
}

void Show(const Handle<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

/// The entry slide's ease: fast out, settling softly.
float EaseOut(float t) {
    const float u = 1 - std::clamp(t, 0.f, 1.f);
    return 1 - u * u * u;
}

template <class Record>
Record Take(const std::any& data) {
    if (const auto* plain = std::any_cast<Record>(&data)) {
        return *plain;
    }
    if (const auto* shared = std::any_cast<std::shared_ptr<Record>>(&data); shared && *shared) {
        return **shared;
    }
    return {};
}

} // namespace

// ---- A row ----

void RankListItemCellView::SetData(const UserRankData& row, Action<int> click) {
    data = row;
    onClick = std::move(click);
    if (rankText) {
        rankText->SetText(data.rank > 0 ? std::to_string(data.rank) : std::string());
    }
    if (nameText) {
        nameText->SetText(data.userName);
    }
    if (starText) {
        starText->SetText(std::to_string(data.score));
    }
    if (rewardText) {
        rewardText->SetText(std::to_string(data.rewardNum));
    }
    Show(badge1, data.rank == 1);
    Show(badge2, data.rank == 2);
    Show(badge3, data.rank == 3);
    if (rankText) {
        rankText->GetNode().SetActive(data.rank > 3 || data.rank <= 0);
    }
    const int style = std::clamp(data.rank, 1, 4);
    int i = 1;
    for (const Handle<Node>& back : {rewardBack1, rewardBack2, rewardBack3, rewardBack4}) {
        Show(back, i++ == style);
    }
    Show(myBack, !data.isAI);
    Show(otherBack, data.isAI);
    if (avatar) {
        const ItemConfig item = ItemConfigMgr::GetItemConfig(data.headID);
        avatar->GetNode().SetActive(item.ID == data.headID && !item.IconName.empty());
        if (item.ID == data.headID && !item.IconName.empty()) {
            UIUtil::SetSpriteByKey(avatar.Get(), item.IconName);
        }
    }
}

void RankListItemCellView::SetOffset(float offset) {
    if (container) {
        container->SetAnchoredPosition(Vec2(offset, 0));
    }
}

void RankListItemCellView::OnClick() {
    if (!data.isAI && onClick) {
        onClick(data.rank);
    }
}

// ---- The rank list ----

void RankListUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    record = Take<RankListUIData>(data);
    dataList = record.GetRankListUIData ? record.GetRankListUIData() : std::vector<UserRankData>{};
    if (record.onShow) {
        record.onShow();
    }
    // The round keeps local wall-clock times; the countdown counts in UTC.
    isOver = record.endTimePoint <= Clock::LocalNow();
    if (countDown) {
        countDown->Init(Clock::ToUtc(record.endTimePoint), {this, &RankListUI::OnComplete}, 1, {},
                        Text("StarTournament_End_Finished"));
    }
    myRankData = nullptr;
    for (const UserRankData& row : dataList) {
        if (!row.isAI) {
            myRankData = &row;
        }
    }
    RefreshTop();
    rows.HideAll();
    if (rowTemplate && rowContainer) {
        rowTemplate->SetActive(false);
        for (std::size_t i = 0; i < dataList.size(); ++i) {
            if (RankListItemCellView* row = rows.Show(i, *rowTemplate, *rowContainer)) {
                row->SetData(dataList[i], {this, &RankListUI::OnClickRow});
                row->SetOffset(kItemOffset);
            }
        }
    }
}

void RankListUI::RefreshTop() {
    Show(onIcon, !isOver);
    Show(overIcon, isOver);
    if (hintText) {
        hintText->SetText(Text(isOver ? "StarTournament_end_Tips" : "StarTournament_on_Tips"));
    }
    // Without the player's row (a round that has just started) the header shows no place.
    if (rankText) {
        rankText->SetText(myRankData && myRankData->rank > 0 ? std::to_string(myRankData->rank) : std::string("-"));
    }
}

void RankListUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    MakePinnedRows();
    if (scroll) {
        scroll->onValueChanged.RemoveAllOf(this);
        scroll->onValueChanged.Add(this, [this](Vec2) { RefreshMyRankInfo(); });
    }
    const int old = record.getMyOldRankDataForRankList ? record.getMyOldRankDataForRankList().first : 0;
    if (myRankData && old > 0 && myRankData->rank > 0 && myRankData->rank < old) {
        StartRoutine(RankChangeAnimation(old));
    } else {
        StartRoutine(EntryAnimation());
    }
}

float RankListUI::ViewHeight() const {
    return scroll ? scroll->GetNode().Size().y : 0;
}

float RankListUI::MaxScroll() const {
    return rowContainer ? std::max(0.f, rowContainer->Size().y - ViewHeight()) : 0;
}

float RankListUI::ScrollFor(int index, float fraction) const {
    const float rowCentre = 6 + index * (kCellHeight + 8) + (kCellHeight - 8) / 2;
    return std::clamp(rowCentre - fraction * ViewHeight(), 0.f, MaxScroll());
}

void RankListUI::MakePinnedRows() {
    if (!rowTemplate || !scroll) {
        return;
    }
    for (Handle<RankListItemCellView>* pinned : {&myRankUp, &myRankDown}) {
        if (!*pinned) {
            Node* made = Templates::Clone(*rowTemplate, &scroll->GetNode());
            *pinned = made ? made->GetComponent<RankListItemCellView>() : nullptr;
        }
        if (RankListItemCellView* row = pinned->Get()) {
            Node& node = row->GetNode();
            const bool top = pinned == &myRankUp;
            node.SetAnchors(Vec2(0.5f, top ? 1.f : 0.f), Vec2(0.5f, top ? 1.f : 0.f));
            node.SetPivot(Vec2(0.5f, top ? 1.f : 0.f));
            node.SetAnchoredPosition(Vec2(0, 0));
            node.SetActive(false);
            if (myRankData) {
                row->SetData(*myRankData, {this, &RankListUI::OnClickRow});
                row->SetOffset(0);
            }
        }
    }
}

void RankListUI::RefreshMyRankInfo() {
    if (!myRankData || doingAnim || !scroll || !myRankUp || !myRankDown) {
        return;
    }
    const float scrolled = scroll->ContentPosition().y;
    const float top = 6 + (myRankData->rank - 1) * (kCellHeight + 8);
    const bool above = top + kCellHeight - 8 <= scrolled;
    const bool below = top >= scrolled + ViewHeight();
    myRankUp->GetNode().SetActive(above);
    myRankDown->GetNode().SetActive(below);
}

Routine RankListUI::RankChangeAnimation(int oldRank) {
    const Input::Lock lock;
    doingAnim = true;
    co_await NextFrame();
    for (const Handle<RankListItemCellView>& row : rows.Rows()) {
        if (row) {
            row->SetOffset(0);
        }
    }
    // The list opens where the player stood before, then moves to the new place.
    const float from = ScrollFor(oldRank - 1, 0.8f);
    const float to = ScrollFor(myRankData->rank - 1, 0.2f);
    if (scroll) {
        scroll->SetContentPosition(Vec2(0, from));
    }
    co_await Seconds(0.5f);
    const float slide = 0.5f;
    for (float t = 0; t < slide; t += Time::Delta()) {
        const float k = std::clamp(t / slide, 0.f, 1.f);
        const float eased = k < 0.5f ? 4 * k * k * k : 1 - std::pow(-2 * k + 2, 3.f) / 2;
        if (scroll) {
            scroll->SetContentPosition(Vec2(0, from + (to - from) * eased));
        }
        co_await NextFrame();
    }
    if (scroll) {
        scroll->SetContentPosition(Vec2(0, to));
    }
    const std::size_t mine = static_cast<std::size_t>(myRankData->rank - 1);
    Node* risen = mine < rows.Rows().size() && rows.Rows()[mine] ? rows.Rows()[mine]->container.Get() : nullptr;
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_StarRank_up);
    for (float t = 0; risen && t < 0.3f; t += Time::Delta()) {
        risen->SetScale(1 + 0.1f * EaseOut(t / 0.3f));
        co_await NextFrame();
    }
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_StarRank_down);
    for (float t = 0; risen && t < 0.1f; t += Time::Delta()) {
        risen->SetScale(1.1f - 0.1f * std::clamp(t / 0.1f, 0.f, 1.f));
        co_await NextFrame();
    }
    if (risen) {
        risen->SetScale(1);
    }
    FinishAnimation();
}

void RankListUI::FinishAnimation() {
    doingAnim = false;
    UnLockAllButton();
    if (record.onChangeAnimComplete) {
        record.onChangeAnimComplete();
    }
    RefreshMyRankInfo();
}

Routine RankListUI::EntryAnimation() {
    // The lock lives in this routine: however it ends, the input comes back.
    const Input::Lock lock;
    doingAnim = true;
    co_await NextFrame();
    const std::vector<Handle<RankListItemCellView>> shown = rows.Rows();
    const int visible = std::min<int>(static_cast<int>(dataList.size()), 8);
    const float total = kLoadAnimDuration + kLoadAnimInterval * std::max(0, visible - 1);
    for (float t = 0; t < total; t += Time::Delta()) {
        for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
            if (shown[i]) {
                const float p = EaseOut((t - kLoadAnimInterval * std::min(i, visible)) / kLoadAnimDuration);
                shown[i]->SetOffset(kItemOffset * (1 - p));
            }
        }
        co_await NextFrame();
    }
    for (const Handle<RankListItemCellView>& row : shown) {
        if (row) {
            row->SetOffset(0);
        }
    }
    FinishAnimation();
}

void RankListUI::HandleEvent(EventData& /*e*/) {
    for (std::size_t i = 0; i < dataList.size(); ++i) {
        UserRankData& row = dataList[i];
        if (row.isAI) {
            continue;
        }
        if (record.getUserName) {
            row.userName = record.getUserName();
        }
        if (record.getUserHeadID) {
            row.headID = record.getUserHeadID();
        }
        if (i < rows.Rows().size() && rows.Rows()[i]) {
            rows.Rows()[i]->SetData(row, {this, &RankListUI::OnClickRow});
        }
    }
}

void RankListUI::OnComplete() {
    isOver = true;
    if (record.onOver) {
        record.onOver();
    }
    RefreshTop();
}

void RankListUI::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Click();
    CloseView();
}

void RankListUI::OnClickHelp() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Click();
    if (record.clickHelp) {
        record.clickHelp();
    }
}

void RankListUI::OnClickRow(int rank) {
    if (GetCurrentButtonLockState() || !myRankData || rank != myRankData->rank) {
        return;
    }
    Click();
    if (record.onClick) {
        record.onClick();
    }
}

void RankListUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(closeButton, false);
    Interactable(helpButton, false);
}

void RankListUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(closeButton, true);
    Interactable(helpButton, true);
}

// ---- The start window ----

void StarRankStartUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    record = Take<RankListStartUIData>(data);
}

void StarRankStartUI::BeforeOpen() {
    LockAllButton();
    if (record.onShow) {
        record.onShow();
    }
}

void StarRankStartUI::OnClickPlay() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Click();
    LockAllButton();
    CloseView();
    if (record.onPlay) {
        record.onPlay(GameStartType::StarRank, false);
    }
}

void StarRankStartUI::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Click();
    CloseView();
}

void StarRankStartUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(playButton, false);
}

void StarRankStartUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(playButton, true);
}

// ---- The end reward ----

void StarRankRewardUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    record = Take<RankListRewardUIData>(data);
    claimed = false;
    if (rankText) {
        rankText->SetText(std::to_string(record.finalRank));
    }
    if (rewardText) {
        rewardText->SetText(std::to_string(record.finalRewards));
    }
    if (starText) {
        starText->SetText(std::to_string(record.finalStarNum));
    }
}

void StarRankRewardUI::ClickClaim() {
    if (GetCurrentButtonLockState() || claimed) {
        return;
    }
    claimed = true;
    Click();
    LockAllButton();
    if (record.onClaim) {
        record.onClaim();
    }
    CloseView();
}

void StarRankRewardUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(claimButton, false);
    Interactable(closeButton, false);
}

void StarRankRewardUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(claimButton, true);
    Interactable(closeButton, true);
}

// ---- How to play ----

void RankListHTPUI::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Click();
    CloseView();
}

void RankListHTPUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(closeButton, false);
}

void RankListHTPUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(closeButton, true);
}

VELMORA_COMPONENT(RankListItemCellView);
VELMORA_COMPONENT(RankListUI);
VELMORA_COMPONENT(StarRankStartUI);
VELMORA_COMPONENT(StarRankRewardUI);
VELMORA_COMPONENT(RankListHTPUI);

} // namespace Velmora
