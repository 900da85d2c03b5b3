/*
 * Fills a high score dialog with two pages from a shared record handed over as std::any.
 * InitExternalData stores the record, subscribes to the toggles and starts on the DRAW1 page, and
 * a toggle switched on selects its page. RefreshUI does the drawing for all of them: it asks the
 * record for the current page's ranks and shows one row for each.
 */
#include "home/views/HighScoreUI.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/SpriteImage.h"
#include "engine/ui/Toggle.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void HighScoreItemView::SetData(const HighScoreItemData& data) {
    // A row can be filled again with other data, so badge and stripe start hidden. Place 1 then
    // gets both, place 2 only the badge, place 5 only the stripe and place 4 neither.
    if (imgPlace) {
        imgPlace->GetNode().SetActive(false);
    }
    if (stripe) {
        stripe->SetActive(false);
    }
    if (txtPlace) {
        txtPlace->SetText(std::to_string(data.des));
    }
    if (stripe && data.des % 2 == 1) {
        stripe->SetActive(true);
    }
    if (imgPlace && data.des >= 1 && data.des <= 3) {
        imgPlace->GetNode().SetActive(true);
        UIUtil::SetSpriteByKey(imgPlace.Get(), "HighScoreUI_no" + std::to_string(data.des));
    }
    if (txtDate) {
        txtDate->SetText(data.ymdTime);
    }
    if (txtTime) {
        txtTime->SetText(data.hmsTime);
    }
    if (txtScore) {
        txtScore->SetText(data.score);
    }
}

void HighScoreUI::InitExternalData(const std::any& data) {
    UIDialogBase::InitExternalData(data);
    // The pointer form of any_cast gives null for another type instead of throwing, and the record
    // held before then stays.
    if (const auto* record = std::any_cast<std::shared_ptr<HighScoreUIData>>(&data)) {
        uiData = *record;
    }
    // Subscribed once only, since a second call would otherwise make each toggle change run
    // OnToggle twice.
    if (!subscribed) {
        subscribed = true;
        if (toggleDraw1) {
            toggleDraw1->Subscribe({this, [this](bool on) { OnToggle(STATISTICS_TYPE::DRAW1, on); }});
        }
        if (toggleDraw3) {
            toggleDraw3->Subscribe({this, [this](bool on) { OnToggle(STATISTICS_TYPE::DRAW3, on); }});
        }
    }
    if (itemTemplate) {
        itemTemplate->SetActive(false);
    }
    afterOpened = false;
    currentPage = STATISTICS_TYPE::DRAW1;
    if (toggleDraw1) {
        toggleDraw1->SetIsOn(true);
    }
    if (toggleDraw3) {
        toggleDraw3->SetIsOnWithoutNotify(false);
    }
    RefreshUI();
}

void HighScoreUI::OnReveal() {
    UIDialogBase::OnReveal();
    RefreshUI();
}

void HighScoreUI::OnToggle(STATISTICS_TYPE page, bool on) {
    // A toggle going off is ignored, so a page change that reports both an off and an on refreshes
    // once.
    if (!on || !uiData) {
        return;
    }
    if (afterOpened) {
        UIUtil::PlayClickSound();
    }
    currentPage = page;
    RefreshUI();
}

void HighScoreUI::RefreshUI() {
    // Hidden before the checks, so that missing data leaves an empty list and not the previous
    // rows.
    mCellList.HideAll();
    if (!uiData || !uiData->GetHighScoreRank || !itemTemplate) {
        return;
    }
    const std::vector<HighScoreItemData> rows =
        HighScoreRows(uiData->GetHighScoreRank(currentPage == STATISTICS_TYPE::DRAW1));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        HighScoreItemView* view = mCellList.Show(i, *itemTemplate, itemContainer ? *itemContainer : GetNode());
        if (!view) {
            return;
        }
        view->SetData(rows[i]);
    }
}

int HighScoreUI::VisibleRows() const {
    int count = 0;
    for (const Handle<HighScoreItemView>& cell : mCellList.Rows()) {
        // Hidden cells remain in the list, so its length alone would count too many.
        count += cell && cell->GetNode().IsActiveSelf() ? 1 : 0;
    }
    return count;
}

VELMORA_COMPONENT(HighScoreItemView);
VELMORA_COMPONENT(HighScoreUI);

} // namespace Velmora
