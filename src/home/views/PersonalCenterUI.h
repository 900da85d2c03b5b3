#pragma once

#include <any>
#include <memory>
#include <vector>

#include "home/views/RowPool.h"
#include "ui/data/ProfileUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Label;
class PlayerInfoBtn;
class Toggle;

/// One statistics line: its title, its value and, on odd lines, a stripe behind.
class PersonalItemCellView : public Component {
public:
    Handle<Label> title, value;
    Handle<Node> background;
    VELMORA_FIELDS(title, value, background)

    void SetData(const PersonalItemData& line);
};

/// The personal centre (55): the player's avatar, name and level over the play statistics on three pages, the
/// overview and each draw. The avatar leads to the profile editor when the record says so.
class PersonalCenterUI : public UIDialogBase {
public:
    void InitExternalData(const std::any& data) override;
    void AfterOpen() override { afterOpened = true; }
    void OnReveal() override;
    void OnClickHead();

    Handle<Toggle> toggleOverview, toggleDraw1, toggleDraw3;
    Handle<Node> rowTemplate, rowContainer;
    Handle<PlayerInfoBtn> playerInfo;
    Handle<Label> levelText;
    VELMORA_FIELDS(toggleOverview, toggleDraw1, toggleDraw3, rowTemplate, rowContainer, playerInfo, levelText)

private:
    void OnToggle(STATISTICS_TYPE page, bool on);
    void Rebuild();

    std::shared_ptr<PersonalUIData> uiData;
    STATISTICS_TYPE page = STATISTICS_TYPE::OVERVIEW;
    bool afterOpened = false;
    bool subscribed = false;
    RowPool<PersonalItemCellView> rows;
    VELMORA_ACTIONS_AFTER(UIDialogBase, OnClickHead)
};

} // namespace Velmora
