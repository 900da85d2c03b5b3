/*
 * Drives a star tournament's windows: a scrolling rank list with the player's own place, a start
 * window and an end reward. Each window copies a record of data and callbacks out of a `std::any`,
 * fills its widgets from it and reports back through those callbacks. In the list,
 * `InitExternalData` loads the rows and parks them beside their places, then `AfterOpen` picks
 * either the climb from the old rank or the plain entry slide. While one of those runs,
 * `doingAnim` holds back the pinned copies of the player's row, and both end in `FinishAnimation`,
 * which brings them back.
 */
#include "events/views/StarRankUI.h"

#include <imgui/imgui.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include <fmt/format.h>

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteImage.h"
#include "framework/BuildSettings.h"
#include "home/views/SimpleCountDown.h"
#include "ui/ViewNodes.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

void Click() {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
}

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

/// The entry slide's ease: fast out, settling softly.
float EaseOut(float t) {
    // Clamping lets callers pass times from before the start or after the end. Halfway, u is 0.5
    // and the result is 1 - 0.125 = 0.875, so most of the way is covered early.
    const float u = 1 - std::clamp(t, 0.f, 1.f);
    return 1 - u * u * u;
}

// The debug overlay's labels, with positional places.
constexpr const char* kDebugButton = "显示debug信息";
constexpr const char* kDebugCount = "当前活跃AI信息：{0}个";
constexpr const char* kDebugRow = "name:{0},rank:{1},目标活跃时长：{2}，已经活跃时长{3}";

// Accepts the record by value or in a shared pointer. The pointer form of `any_cast` gives null on
// a type mismatch instead of throwing, so a wrong or empty argument, or a null shared pointer,
// ends in a default record. That is why the windows test each callback before calling it.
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

void RankListItemCellView::SetData(const UserRankData& row, Action<int> click, const UserRankData* stand) {
    // `data` belongs to the place and `stand` to whoever is drawn on it: rank, badge and reward
    // come from `data`, while stars, name, avatar and the own-row background come from `stand`
    // when there is one. `stand` is read during this call only, so it may point at a temporary.
    data = row;
    onClick = std::move(click);
    // A row the rank change emptied, in this opening or one cut short, shows again with its data.
    if (container) {
        container->SetActive(true);
    }
    const UserRankData& shown = stand ? *stand : data;
    if (rankText) {
        rankText->SetText(data.rank > 0 ? std::to_string(data.rank) : std::string());
    }
    if (starText) {
        starText->SetText(std::to_string(shown.score));
    }
    if (rewardText) {
        rewardText->SetText(std::to_string(data.rewardNum));
        // A null colour leaves the label's present outline and shadow as they are.
        if (const Color* mat = getRewardNumMat ? getRewardNumMat(data.rank) : nullptr) {
            rewardText->outlineColor = *mat;
            rewardText->shadowColor = *mat;
        }
    }
    Show(badge1, data.rank == 1);
    Show(badge2, data.rank == 2);
    Show(badge3, data.rank == 3);
    // The first three ranks show a badge in place of the number. A rank of 0 or less also gets
    // here, but its text was set empty above.
    if (rankText) {
        rankText->GetNode().SetActive(data.rank > 3 || data.rank <= 0);
    }
    // Ranks from 4 down the list share the fourth background: rank 12 clamps to 4, rank 2 stays 2.
    const int style = std::clamp(data.rank, 1, 4);
    int i = 1;
    for (const Handle<Node>& back : {rewardBack1, rewardBack2, rewardBack3, rewardBack4}) {
        Show(back, i++ == style);
    }
    Show(myBack, !shown.isAI);
    Show(otherBack, shown.isAI);
    ShowUser(shown);
}

void RankListItemCellView::RefreshUserInfo() {
    ShowUser(data);
}

void RankListItemCellView::ShowUser(const UserRankData& user) {
    if (nameText) {
        nameText->SetText(user.userName);
    }
    if (avatar) {
        const ItemConfig item = ItemConfigMgr::GetItemConfig(user.headID);
        // The avatar is hidden unless the config found carries the requested ID and names an icon,
        // so a row never keeps the picture of the user it showed earlier.
        avatar->GetNode().SetActive(item.ID == user.headID && !item.IconName.empty());
        if (item.ID == user.headID && !item.IconName.empty()) {
            UIUtil::SetSpriteByKey(avatar.Get(), item.IconName);
        }
    }
}

// Moves the inner container, not the row's node. The list's layout stays untouched, and the node's
// rectangle still marks the place while its content slides.
void RankListItemCellView::SetAnchorPos(float x, float y) {
    if (container) {
        container->SetAnchoredPosition(Vec2(x, y));
    }
}

void RankListItemCellView::UpdateAnchoredPos(float progress) {
    // Progress 0 puts the content a full `animOffset` to the side and 1 puts it in place; at 0.25
    // three quarters of the offset remain.
    SetAnchorPos(animOffset * (1 - std::clamp(progress, 0.f, 1.f)), 0);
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
    // The rows are fetched before `onShow` runs. Without a getter the list is empty and the header
    // falls back to a dash.
    dataList = record.GetRankListUIData ? record.GetRankListUIData() : std::vector<UserRankData>{};
    if (record.onShow) {
        record.onShow();
    }
    if (BuildSettings::IsDebug()) {
        // A separate copy for the overlay, longest expected active time first; the stable sort
        // keeps ties in list order.
        activeList.clear();
        std::ranges::copy_if(dataList, std::back_inserter(activeList), &UserRankData::isActive);
        std::ranges::stable_sort(activeList, std::greater{}, &UserRankData::expectiveActiveTime);
        MakeDebugOverlay();
    }
    // The round keeps local wall-clock times; the countdown counts in UTC.
    isOver = record.endTimePoint <= Clock::LocalNow();
    if (countDown) {
        countDown->Init(Clock::ToUtc(record.endTimePoint), {this, &RankListUI::OnComplete}, 1, {},
                        Text("StarTournament_End_Finished"));
    }
    // Points into `dataList`, so that vector must not grow, shrink or be reassigned without
    // finding the row again. `HandleEvent` edits rows in place for this reason. It stays null when
    // every row is an AI's.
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
                // The offset and the colour lookup go in first: `SetData` asks for the colour, and
                // `UpdateAnchoredPos(0)` uses the offset to park the row at the slide's start.
                row->animOffset = itemOffset;
                row->getRewardNumMat = [this](int rank) { return GetRewardNumMat(rank); };
                row->SetData(dataList[i], {this, &RankListUI::OnClickRow});
                row->UpdateAnchoredPos(0);
            }
        }
    }
}

const Color* RankListUI::GetRewardNumMat(int rank) const {
    if (rank < 1 || rewardNumMats.empty()) {
        return nullptr;
    }
    // Ranks past the last colour share it: with 4 colours, rank 1 takes index 0 and rank 9 takes
    // index 3. The pointer leads into `rewardNumMats` and holds only while that vector is
    // unchanged.
    return &rewardNumMats[std::min<std::size_t>(rewardNumMats.size(), rank) - 1];
}

void RankListUI::MakeDebugOverlay() {
    // The overlay is made once per window. Its build callback reads `activeList` when it runs, so
    // a later opening shows the new list without a new node.
    if (GetNode().Find("DebugOverlay")) {
        return;
    }
    Node* overlay = Node::Create("DebugOverlay", &GetNode());
    overlay->SetAnchors(Vec2(0), Vec2(1));
    overlay->SetSizeDelta(Vec2(0));
    auto* layer = overlay->AddComponent<ImGuiLayer>();
    layer->fontSize = 20;
    // The labels' characters are handed to the layer because ImGui's default font has no Chinese
    // glyphs.
    layer->AddGlyphs(std::string(kDebugButton) + kDebugCount + kDebugRow);
    layer->build = [this] { BuildDebugOverlay(); };
}

void RankListUI::BuildDebugOverlay() {
    // Under the panel's bottom edge, growing upwards when opened.
    ImGui::SetNextWindowPos({0, ImGui::GetIO().DisplaySize.y - 8}, ImGuiCond_Always, {0, 1});
    ImGui::SetNextWindowBgAlpha(0);
    ImGui::Begin("##rankListDebug", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
    if (ImGui::Button(kDebugButton)) {
        showDebugInfo = !showDebugInfo;
    }
    ImGui::PopStyleColor();
    if (showDebugInfo) {
        ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0.5f, 0.5f, 0.5f, 0.9f));
        ImGui::BeginChild("##active", ImVec2(750, 400), false);
        // `TextUnformatted` matters for the rows below: a percent sign in a user name would be
        // read as a format by `ImGui::Text`.
        ImGui::TextUnformatted(fmt::format(fmt::runtime(kDebugCount), activeList.size()).c_str());
        for (const UserRankData& row : activeList) {
            ImGui::TextUnformatted(fmt::format(fmt::runtime(kDebugRow), row.userName, row.rank, row.expectiveActiveTime,
                                               row.realActiveTime)
                                       .c_str());
        }
        ImGui::EndChild();
        ImGui::PopStyleColor();
    }
    // ImGui wants `End` after every `Begin`, and each pushed style colour popped again before it.
    ImGui::End();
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
    InitMyRankUpDown();
    if (scroll) {
        // The old listener is dropped before adding, so reopening the window doesn't stack up
        // several.
        scroll->onValueChanged.RemoveAllOf(this);
        scroll->onValueChanged.Add(this, [this](Vec2) { RefreshMyRankInfo(); });
    }
    const int old = record.getMyOldRankDataForRankList ? record.getMyOldRankDataForRankList().first : 0;
    // Only a real climb plays the rank change: from 5 to 2 does, while an unchanged or worse rank,
    // or no known old one, gets the entry slide.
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
    // How far the content can scroll, 0 when it fits in the view. Never being negative keeps it a
    // valid upper bound for the clamp in `ScrollFor`.
    return rowContainer ? std::max(0.f, rowContainer->Size().y - ViewHeight()) : 0;
}

float RankListUI::ScrollFor(int index, float fraction) const {
    // Finds the scroll position that puts the row's centre at `fraction` of the view's height from
    // its top. With a centre at 1000, a view of 800 and 0.8, that is 1000 - 640 = 360, then
    // limited to the scrollable range.
    const float rowCentre = RowTop(index) + RowHeight() / 2;
    return std::clamp(rowCentre - fraction * ViewHeight(), 0.f, MaxScroll());
}

void RankListUI::InitMyRankUpDown() {
    if (!rowTemplate || !scroll) {
        return;
    }
    for (Handle<RankListItemCellView>* pinned : {&myRankUp, &myRankDown}) {
        if (!*pinned) {
            // The pinned rows hang on the scroll view's node, not on its content, so they stay put
            // while the list moves. They are cloned once and refilled at each opening.
            Node* made = Templates::Clone(*rowTemplate, &scroll->GetNode());
            *pinned = made ? made->GetComponent<RankListItemCellView>() : nullptr;
        }
        if (RankListItemCellView* row = pinned->Get()) {
            Node& node = row->GetNode();
            const bool top = pinned == &myRankUp;
            // Anchor and pivot share the same edge, so position 0 sets one copy flush with the top
            // of the view and the other flush with the bottom.
            node.SetAnchors(Vec2(0.5f, top ? 1.f : 0.f), Vec2(0.5f, top ? 1.f : 0.f));
            node.SetPivot(Vec2(0.5f, top ? 1.f : 0.f));
            node.SetAnchoredPosition(Vec2(0, 0));
            node.SetActive(false);
            row->getRewardNumMat = [this](int rank) { return GetRewardNumMat(rank); };
            if (myRankData) {
                row->SetData(*myRankData, {this, &RankListUI::OnClickRow});
                row->SetAnchorPos(0, 0);
            }
        }
    }
}

void RankListUI::RefreshMyRankInfo() {
    // Does nothing during an animation; `FinishAnimation` calls again once `doingAnim` is cleared.
    if (!myRankData || doingAnim || !scroll || !myRankUp || !myRankDown) {
        return;
    }
    const float scrolled = scroll->ContentPosition().y;
    const float top = RowTop(myRankData->rank - 1);
    // A pinned copy shows only when the real row is wholly out of view. With rows 100 high and the
    // list scrolled to 500, a row at 400 counts as above, but one at 401 still peeks in and hides
    // both copies.
    const bool above = top + RowHeight() <= scrolled;
    const bool below = top >= scrolled + ViewHeight();
    myRankUp->GetNode().SetActive(above);
    myRankDown->GetNode().SetActive(below);
}

std::optional<UserRankData> RankListUI::GetFakeRankData(int realRank) const {
    if (!myRankData || !record.getMyOldRankDataForRankList) {
        return std::nullopt;
    }
    const int old = record.getMyOldRankDataForRankList().first;
    const int mine = myRankData->rank;
    if (old == -1 || old < realRank || mine >= old || realRank < mine) {
        return std::nullopt;
    }
    if (realRank == old) {
        return *myRankData;
    }
    // The index is the rank minus one, so `dataList[realRank]` is the user now one place lower,
    // who stood here before being overtaken. For a climb from 5 to 2, places 2, 3 and 4 show the
    // users now at 3, 4 and 5, and place 5 shows the player.
    if (realRank < static_cast<int>(dataList.size())) {
        return dataList[realRank];
    }
    return dataList.empty() ? std::nullopt : std::optional(dataList.back());
}

RankListItemCellView* RankListUI::RowAt(int index) const {
    const std::vector<Handle<RankListItemCellView>>& made = rows.Rows();
    // Checked against both lists, since the pool may hold more rows than the present data has.
    return index >= 0 && index < static_cast<int>(made.size()) && index < static_cast<int>(dataList.size())
               ? made[index].Get()
               : nullptr;
}

void RankListUI::RefreshRows() {
    for (std::size_t i = 0; i < dataList.size(); ++i) {
        if (RankListItemCellView* row = RowAt(static_cast<int>(i))) {
            const std::optional<UserRankData> stand = GetFakeRankData(dataList[i].rank);
            row->SetData(dataList[i], {this, &RankListUI::OnClickRow}, stand ? &*stand : nullptr);
        }
    }
}

float RankListUI::RowTop(int index) const {
    return kListTop + index * cellHeight;
}

bool RankListUI::OnScreen(int index) const {
    const float scrolled = scroll ? scroll->ContentPosition().y : 0;
    // True only for a row wholly in view, with one unit of slack at each edge for rounding.
    return RowTop(index) >= scrolled - 1 && RowTop(index) + RowHeight() <= scrolled + ViewHeight() + 1;
}

Routine RankListUI::ScrollList(float to, float seconds, Handle<Node> rider) {
    const float from = scroll ? scroll->ContentPosition().y : 0;
    // The rider's start is read once and each step is measured from it, so the steps don't add up
    // rounding errors or the effect of clamping.
    const Vec2 riderStart = rider ? rider->WorldPosition() : Vec2(0);
    const auto place = [&](float at) {
        if (scroll) {
            scroll->SetContentPosition(Vec2(0, at));
        }
        if (!rider || !scroll || ViewHeight() <= 0) {
            return;
        }
        const Rect view = scroll->GetNode().WorldRect();
        // The list's content moves up as it scrolls down, and the place the row rose from with it.
        const float perUnit = view.Height() / ViewHeight();
        // Limiting the half height to half the view keeps the clamp's lower bound from passing its
        // upper one. The clamp holds the rider at the view's edge once its old place scrolls out.
        const float half = std::min(rider->WorldRect().Height() / 2, view.Height() / 2);
        const float y = std::clamp(riderStart.y + (at - from) * perUnit, view.min.y + half, view.max.y - half);
        rider->SetWorldPosition(Vec2(riderStart.x, y));
    };
    for (float t = 0; t < seconds; t += Time::Delta()) {
        const float k = std::clamp(t / seconds, 0.f, 1.f);
        // Cubic ease in and out: a quarter of the time covers 0.0625 of the way, half the time
        // covers half.
        const float eased = k < 0.5f ? 4 * k * k * k : 1 - std::pow(-2 * k + 2, 3.f) / 2;
        place(from + (to - from) * eased);
        co_await NextFrame();
    }
    // The loop stops short of the end, so the exact target is set here. With a duration of 0 the
    // loop is skipped and the list jumps straight to it.
    place(to);
}

// Plays the climb: show the old order, lift a copy of the player's row, scroll to the new place,
// slide the passed rows down while the copy flies up, then swap in the new order. Needs
// `myRankData` and a new rank better than `oldRank`, which `AfterOpen` checks.
Routine RankListUI::RankChangeAnimation(int oldRank) {
    const Input::Lock lock;
    doingAnim = true;
    for (const Handle<RankListItemCellView>& pinned : {myRankUp, myRankDown}) {
        if (pinned) {
            pinned->GetNode().SetActive(false);
        }
    }
    co_await NextFrame();
    // The list opens on the order from before, at the player's old place.
    RefreshRows();
    for (const Handle<RankListItemCellView>& row : rows.Rows()) {
        if (row) {
            row->SetAnchorPos(0, 0);
        }
    }
    if (scroll) {
        // The old place sits low in the view, at 0.8 of its height, leaving the rows to be passed
        // visible above it.
        scroll->SetContentPosition(Vec2(0, ScrollFor(oldRank - 1, 0.8f)));
    }
    co_await Seconds(0.5f);

    // The player's row lifts off the list at its old place, then travels to the new one.
    const int mine = myRankData->rank - 1;
    Handle<Node> lifted;
    // The place the copy lifts off stays empty under it, so the player is never shown twice.
    Handle<Node> vacated;
    if (RankListItemCellView* from = RowAt(oldRank - 1)) {
        // The copy hangs on the window, so scrolling doesn't carry it along; `ScrollList` moves it
        // as its rider. It must be cloned before the original's container is hidden, or it would
        // be hidden too.
        if (Node* copy = Templates::Clone(from->GetNode(), &GetNode())) {
            // With both anchors at one point the size delta is the size itself, so the anchors are
            // set before the size.
            copy->SetAnchors(Vec2(0.5f), Vec2(0.5f));
            copy->SetPivot(Vec2(0.5f));
            copy->SetSizeDelta(from->GetNode().Size());
            copy->SetWorldPosition(from->GetNode().WorldRect().Center());
            if (auto* view = copy->GetComponent<RankListItemCellView>()) {
                view->SetAnchorPos(0, 0);
            }
            lifted = copy;
            if (from->container) {
                vacated = from->container;
                vacated->SetActive(false);
            }
            // Lifted a little, so that it stays inside the panel's frame.
            co_await Tweens::Scale(*copy, 1.04f, changeRankScaleBigTime);
        }
    }
    const bool seen = OnScreen(mine);
    // Scrolls when the target is out of view, and also when it touches the top edge, to give it
    // some room; that short correction takes half the time.
    if (!seen || RowTop(mine) <= (scroll ? scroll->ContentPosition().y : 0)) {
        co_await ScrollList(ScrollFor(mine, 0.2f), seen ? changeRankSlideTime / 2 : changeRankSlideTime, lifted);
        co_await NextFrame();
    }
    // The rows the player passes slide down one place as the copy travels, so the place it lands on is empty: the
    // row that held it is never seen under it.
    const float step = cellHeight;
    const auto makeRoom = [&] {
        for (int i = mine; i < oldRank - 1; ++i) {
            if (RankListItemCellView* row = RowAt(i); row && row->container) {
                Tweens::MoveAnchoredY(*row->container, -step, changeRankMoveTime);
            }
        }
    };
    RankListItemCellView* target = RowAt(mine);
    if (lifted && target && OnScreen(mine)) {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_StarRank_up);
        makeRoom();
        // The goal is the target's node, which stays still while `makeRoom` moves the container
        // inside it. Both movements take the same time and run together.
        co_await Tweens::MoveWorld(*lifted, target->GetNode().WorldRect().Center(), changeRankMoveTime);
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_StarRank_down);
        if (auto* view = lifted->GetComponent<RankListItemCellView>()) {
            // On landing, the copy takes the new rank with its badge and reward.
            view->SetData(*myRankData, {});
        }
        co_await Tweens::Scale(*lifted, 1.f, changeRankScaleNormalTime);
    } else {
        // With no copy or no visible target, the rows still slide, and the wait lets them finish
        // before the order changes.
        makeRoom();
        co_await Seconds(changeRankMoveTime);
    }

    // The new order takes over, and every row shows its own data again.
    if (record.onChangeAnimComplete) {
        record.onChangeAnimComplete();
    }
    for (int i = mine; i < oldRank - 1; ++i) {
        if (RankListItemCellView* row = RowAt(i); row && row->container) {
            // The slide is stopped before the reset, so a last tween step can't push the row down
            // again.
            Tweens::Kill(*row->container);
            row->SetAnchorPos(0, 0);
        }
    }
    // Filling the rows shows the vacated place again.
    RefreshRows();
    if (lifted) {
        // The copy goes only after the real row is filled, within the same frame, so the player's
        // row doesn't blink.
        lifted->Destroy();
    }
    // False, because the completion callback has already run above.
    FinishAnimation(false);
}

void RankListUI::FinishAnimation(bool storeRank) {
    // Cleared first, since `RefreshMyRankInfo` returns early while it is set.
    doingAnim = false;
    UnLockAllButton();
    if (storeRank && record.onChangeAnimComplete) {
        record.onChangeAnimComplete();
    }
    RefreshMyRankInfo();
}

Routine RankListUI::EntryAnimation() {
    // The lock lives in this routine: however it ends, the input comes back.
    const Input::Lock lock;
    doingAnim = true;
    co_await NextFrame();
    // A copy of the handles, so changes to the pool between frames don't disturb the loop.
    const std::vector<Handle<RankListItemCellView>> shown = rows.Rows();
    const int visible = std::min<int>(static_cast<int>(dataList.size()), 8);
    // Time for up to eight rows to start one after another and for the last to finish: with 0.3 s
    // per slide and 0.05 s between starts, eight rows take 0.65 s.
    const float total = loadAnimDuration + loadAnimInterval * std::max(0, visible - 1);
    for (float t = 0; t < total; t += Time::Delta()) {
        for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
            if (shown[i]) {
                // Before a row's turn the value is negative and the ease gives 0, so it waits at
                // its offset. Rows from the ninth on share one delay, so a long list doesn't
                // stretch the slide.
                const float p = EaseOut((t - loadAnimInterval * std::min(i, visible)) / loadAnimDuration);
                shown[i]->UpdateAnchoredPos(p);
            }
        }
        co_await NextFrame();
    }
    for (const Handle<RankListItemCellView>& row : shown) {
        if (row) {
            // Sets the rows exactly in place, including the late ones that were still moving when
            // the time ran out.
            row->SetAnchorPos(0, 0);
        }
    }
    // True, since no rank change played and the completion callback hasn't run yet.
    FinishAnimation(true);
}

// Fetches the player's name and avatar again, whatever the event carries, and redraws their row.
// AI rows are left alone, and a missing getter keeps the old value.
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
    // Set before the header is drawn again, as `RefreshTop` picks its icon and hint by it.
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

void RankListUI::ClickHelp() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    Click();
    if (record.clickHelp) {
        record.clickHelp();
    }
}

void RankListUI::OnClickRow(int rank) {
    // The row passes its rank, which must still be the player's own.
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
    // Locked before `onShow` runs; the click handlers refuse while the lock state is set.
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
    // Locks before closing, so a second tap during the close can't start another game. The game is
    // started only after the close has been requested.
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
    // Reset here because a reused window would otherwise refuse the next claim.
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
    // Set before the callback, so the reward is claimed once per opening even if the buttons are
    // unlocked again before the window is gone.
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

VELMORA_COMPONENT(RankListItemCellView);
VELMORA_COMPONENT(RankListUI);
VELMORA_COMPONENT(StarRankStartUI);
VELMORA_COMPONENT(StarRankRewardUI);
VELMORA_COMPONENT(RankListHTPUI);

} // namespace Velmora
