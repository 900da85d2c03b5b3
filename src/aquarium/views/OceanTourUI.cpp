/*
 * Fills the three ocean tour windows from the records they are opened with. Each InitExternalData
 * copies its record, writes it into whichever widgets are bound, and then passes the data to the
 * base window. Counts are clamped to what both the record and the window's nodes can hold, so a
 * short or empty record hides the surplus nodes. The buttons are wired in UIInit, and the claim
 * button runs the record's action before closing.
 */
#include "aquarium/views/OceanTourUI.h"

#include <algorithm>

#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/CommonrewardItemUI.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

std::string Text(std::string_view key, const std::vector<std::string>& param = {}) {
    return TextConfigManager::Instance().GetText(key, param);
}

/// Pooled windows run UIInit again on every opening, so the listener is set, not added.
void CloseOn(UIWindowBase& window, const Handle<Button>& button) {
    if (button) {
        button->SetListener({&window, [&window] { window.CloseView(); }});
    }
}

} // namespace

void OceanTourMainUI::UIInit() {
    UIWindowBase::UIInit();
    CloseOn(*this, closeBtn);
    CloseOn(*this, okBtn);
}

void OceanTourMainUI::InitExternalData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing; the record
    // held so far then stays.
    if (const auto* record = std::any_cast<OceanTourMainUIData>(&data)) {
        uiData = *record;
    }
    ShowRoute();
    UIWindowBase::InitExternalData(data);
}

void OceanTourMainUI::ShowRoute() {
    const int count = static_cast<int>(std::min(stops.size(), uiData.stops.size()));
    // The inner max keeps the upper bound at 0 for an empty route, since std::clamp needs its
    // bounds in order. With 5 nodes, 3 route entries and a currentStop of 4, count is 3 and
    // current is 2: stops 0 and 1 are ticked, stop 2 has the boat, and nodes 3 and 4 are hidden.
    const int current = std::clamp(uiData.currentStop, 0, std::max(count - 1, 0));
    for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
        Node* stop = stops[i].Get();
        if (!stop) {
            continue;
        }
        stop->SetActive(i < count);
        // Must come before the record is indexed, as there may be more nodes than route entries.
        if (i >= count) {
            continue;
        }
        const OceanTourStopData& row = uiData.stops[i];
        if (auto* name = stop->Find<Label>("Name")) {
            name->SetText(Text(row.nameKey));
        }
        if (auto* icon = stop->Find<SpriteImage>("Icon")) {
            UIUtil::SetSpriteByKey(icon, row.icon);
            // Stops still ahead show their sea faded.
            icon->color = Color::White().WithAlpha(i > current ? 0.45f : 1.0f);
        }
        if (Node* passed = stop->Find("Passed")) {
            passed->SetActive(i < current);
        }
    }
    if (boat) {
        boat->SetActive(count > 0);
        // The count is tested first because stops[current] would read past the end of an empty
        // list.
        if (count > 0 && stops[current]) {
            boat->SetAnchoredPosition(stops[current]->AnchoredPosition() + Vec2{0, 40});
        }
    }
    if (progressTxt) {
        // Stops are counted from 0 in the record and from 1 for the player, so current 2 of 3
        // reads as 3 and 3.
        progressTxt->SetText(
            count > 0 ? Text("OceanTour_Progress", {std::to_string(current + 1), std::to_string(count)}) : "");
    }
}

void OceanTourLockUI::UIInit() {
    UIWindowBase::UIInit();
    CloseOn(*this, closeBtn);
    CloseOn(*this, okBtn);
}

void OceanTourLockUI::InitExternalData(const std::any& data) {
    if (const auto* record = std::any_cast<OceanTourLockUIData>(&data)) {
        uiData = *record;
    }
    // A negative need becomes 0, which also keeps the clamp's bounds in order. Owning 14 with a
    // need of 10 shows as 10/10 and a full bar.
    const int need = std::max(uiData.needFishes, 0);
    const int owned = std::clamp(uiData.ownedFishes, 0, need);
    if (messageTxt) {
        messageTxt->SetText(Text("OceanTour_Lock_Message", {std::to_string(need)}));
    }
    if (progress) {
        // A need of 0 fills the bar, and the test avoids dividing by zero.
        progress->SetValue(need > 0 ? static_cast<float>(owned) / static_cast<float>(need) : 1.0f, false);
    }
    if (progressTxt) {
        progressTxt->SetText(std::to_string(owned) + "/" + std::to_string(need));
    }
    UIWindowBase::InitExternalData(data);
}

void OceanTourClaimUI::UIInit() {
    UIWindowBase::UIInit();
    CloseOn(*this, closeBtn);
    if (claimBtn) {
        claimBtn->SetListener({this, &OceanTourClaimUI::Claim});
    }
}

void OceanTourClaimUI::InitExternalData(const std::any& data) {
    if (const auto* record = std::any_cast<OceanTourClaimUIData>(&data)) {
        uiData = *record;
    }
    if (messageTxt) {
        messageTxt->SetText(Text("OceanTour_Claim_Message", {Text(uiData.stopNameKey)}));
    }
    const int shown = static_cast<int>(std::min(rewardItems.size(), uiData.rewards.size()));
    for (int i = 0; i < static_cast<int>(rewardItems.size()); ++i) {
        CommonrewardItemUI* cell = rewardItems[i].Get();
        if (!cell) {
            continue;
        }
        // Surplus cells are switched off explicitly, since a pooled window may still show them
        // from an earlier claim.
        cell->GetNode().SetActive(i < shown);
        if (i < shown) {
            cell->SetData(uiData.rewards[i], false, false);
            // Centres the row on 0: three cells sit at -150, 0 and 150, two at -75 and 75. The
            // division has to be in floating point, or two cells would land at 0 and 150.
            cell->GetNode().SetAnchoredPosition({(static_cast<float>(i) - (shown - 1) / 2.0f) * CELL_SPACING, 0});
        }
    }
    UIWindowBase::InitExternalData(data);
}

void OceanTourClaimUI::Claim() {
    // A record may come without an action; the window then just closes.
    if (uiData.onClaim) {
        uiData.onClaim();
    }
    CloseView();
}

VELMORA_COMPONENT(OceanTourMainUI);
VELMORA_COMPONENT(OceanTourLockUI);
VELMORA_COMPONENT(OceanTourClaimUI);

} // namespace Velmora
