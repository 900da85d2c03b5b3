/*
 * Fills a player dialog with name, head, level and a list of statistics for the chosen page.
 * InitExternalData takes the shared data and binds the three toggles; a toggle turning on sets the
 * page, and Rebuild then redraws everything from the data's getters. Revealing the dialog rebuilds
 * it too, so values changed meanwhile show up.
 */
#include "home/views/PersonalCenterUI.h"

#include <string>

#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Toggle.h"
#include "home/views/PlayerInfoBtn.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void PersonalItemCellView::SetData(const PersonalItemData& line) {
    if (title) {
        title->SetText(TextConfigManager::Instance().GetText(line.des));
    }
    if (value) {
        value->SetText(line.value);
    }
    // Odd rows get the background, which stripes the list.
    if (background) {
        background->SetActive(line.index % 2 == 1);
    }
}

void PersonalCenterUI::InitExternalData(const std::any& data) {
    UIDialogBase::InitExternalData(data);
    // The pointer form of any_cast gives null for any other type instead of throwing, so the data
    // held before stays in use.
    if (const auto* record = std::any_cast<std::shared_ptr<PersonalUIData>>(&data)) {
        uiData = *record;
    }
    // The dialog can be initialised more than once; without this guard every toggle would gain
    // another listener each time.
    if (!subscribed) {
        subscribed = true;
        const auto bind = [this](const Handle<Toggle>& toggle, STATISTICS_TYPE target) {
            if (toggle) {
                toggle->Subscribe({this, [this, target](bool on) { OnToggle(target, on); }});
            }
        };
        bind(toggleOverview, STATISTICS_TYPE::OVERVIEW);
        bind(toggleDraw1, STATISTICS_TYPE::DRAW1);
        bind(toggleDraw3, STATISTICS_TYPE::DRAW3);
        if (rowTemplate) {
            rowTemplate->SetActive(false);
        }
    }
    // Cleared before the toggle is set below, so a change made by code plays no click sound.
    afterOpened = false;
    page = STATISTICS_TYPE::OVERVIEW;
    if (toggleOverview) {
        toggleOverview->SetIsOn(true);
    }
    Rebuild();
}

void PersonalCenterUI::OnReveal() {
    UIDialogBase::OnReveal();
    Rebuild();
}

void PersonalCenterUI::OnToggle(STATISTICS_TYPE target, bool on) {
    // The toggle being switched off reports too; ignoring it leaves one rebuild for a page change.
    if (!on || !uiData) {
        return;
    }
    page = target;
    if (afterOpened) {
        UIUtil::PlayClickSound();
    }
    Rebuild();
}

void PersonalCenterUI::Rebuild() {
    // Old rows are hidden first, so a shorter page leaves none behind and missing data leaves the
    // list empty.
    rows.HideAll();
    if (!uiData) {
        return;
    }
    if (playerInfo) {
        // Getters are optional: without them the name is empty, the head is 0 and the level is 1.
        playerInfo->SetInfo(uiData->getNickName ? uiData->getNickName() : std::string(),
                            uiData->getHeadID ? uiData->getHeadID() : 0);
    }
    if (levelText) {
        levelText->SetText(std::to_string(uiData->getUserLevel ? uiData->getUserLevel() : 1));
    }
    const std::vector<PersonalItemData> lines = PersonalLines(*uiData, page);
    for (std::size_t i = 0; i < lines.size() && rowTemplate; ++i) {
        PersonalItemCellView* view = rows.Show(i, *rowTemplate, rowContainer ? *rowContainer : GetNode());
        if (!view) {
            return;
        }
        view->SetData(lines[i]);
    }
}

void PersonalCenterUI::OnClickHead() {
    if (uiData && uiData->onClickHeadIcon) {
        UIUtil::PlayClickSound();
        uiData->onClickHeadIcon();
    }
}

VELMORA_COMPONENT(PersonalItemCellView);
VELMORA_COMPONENT(PersonalCenterUI);

} // namespace Velmora
