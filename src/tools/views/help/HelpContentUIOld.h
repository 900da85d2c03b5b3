#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "ui/data/HelpContentUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class BaseDialogUIController;
class HelpContentItem;
class PageButtonController;
class ScrollView;

/// The older help pages: the pages side by side on a strip in a horizontal scroll view, with a row of page buttons
/// under them. A swipe that covers a fifth to half a page turns one page; any other release settles on the nearest.
/// It has no window id and is opened as the instance it is.
class HelpContentUIOld : public UIWindowBase {
public:
    /// Page width in layout units.
    static constexpr float itemSize = 622;
    /// The share of a page that a swipe must cover to turn it.
    static constexpr float CurrentCellJumpValue = 0.2f;
    static constexpr float contentAreaSizeH = 576.08f;

    Handle<BaseDialogUIController> topCtrl;
    Handle<PageButtonController> buttonCtrl;
    Handle<Node> contentRectTransform;
    Handle<ScrollView> scrollRect;
    VELMORA_FIELDS(topCtrl, buttonCtrl, contentRectTransform, scrollRect)

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterOpen() override;
    void CloseView() override;
    void AfterClose() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    /// The page buttons' action: rests every page's animation, then moves to page `index`.
    bool ShowItem(int index);
    /// Moves to page `index` (clamped), at once when `quick`; false while a drag is being judged.
    bool ShowItem(int index, bool quick);

    /// The page a release at horizontal position `position` (0 .. 1) settles on, from page `current` of `count`;
    /// -1 when none qualifies.
    static int ReleaseTarget(float position, int count, int current);

    int ShownIndex() const { return lastShowIndex; }
    int ItemCount() const { return static_cast<int>(allItem.size()); }
    const HelpContentUIData& Data() const { return uiData; }

protected:
    void OnUpdate() override;

private:
    void RecycleItems();
    void PauseAll(bool pause);
    void BeginDrag();
    void EndDrag();
    static std::string CellName(HelpContentType type);

    HelpContentUIData uiData;
    std::vector<Handle<HelpContentItem>> allItem;
    /// Counts the builds, so that a page arriving for an earlier one goes back to the pool.
    int build = 0;
    bool checkDirection = false;
    Vec2 beginTouchPos{0};
    Vec2 lastTouchPos{0};
    int lastTouchNumber = 0;
    bool draging = false;
    /// A press inside the scroll view that a drag may follow.
    bool pressHeld = false;
    int lastShowIndex = -1;
};

} // namespace Velmora
