#pragma once

#include <any>
#include <memory>
#include <vector>

#include "home/views/RowPool.h"
#include "ui/data/ProfileUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Label;
class SpriteImage;
class Toggle;

/// One row of the high-score board: place, date, time and score, a medal for the first three places and a stripe on
/// every other row.
class HighScoreItemView : public Component {
public:
    Handle<Label> txtPlace, txtDate, txtTime, txtScore;
    Handle<SpriteImage> imgPlace;
    Handle<Node> stripe;
    VELMORA_FIELDS(txtPlace, txtDate, txtTime, txtScore, imgPlace, stripe)

    void SetData(const HighScoreItemData& data);
};

/// The high-score board (67): the profile's best results of the one-card and of the three-card draw, a page each,
/// switched by two toggles. The rows are made from a template row as needed and reused across pages.
class HighScoreUI : public UIDialogBase {
public:
    void InitExternalData(const std::any& data) override;
    void AfterOpen() override { afterOpened = true; }
    void OnReveal() override;
    void Refresh() { RefreshUI(); }

    Handle<Toggle> toggleDraw1, toggleDraw3;
    Handle<Node> itemTemplate, itemContainer;
    VELMORA_FIELDS(toggleDraw1, toggleDraw3, itemTemplate, itemContainer)

    /// The rows on show, for tests.
    int VisibleRows() const;

private:
    void OnToggle(STATISTICS_TYPE page, bool on);
    void RefreshUI();

    std::shared_ptr<HighScoreUIData> uiData;
    STATISTICS_TYPE currentPage = STATISTICS_TYPE::DRAW1;
    bool afterOpened = false;
    bool subscribed = false;
    RowPool<HighScoreItemView> mCellList;
};

} // namespace Velmora
