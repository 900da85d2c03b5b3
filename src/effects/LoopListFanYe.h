#pragma once

#include <optional>
#include <vector>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SnapList.h"

namespace Velmora::Effect {

/// One page of the pager: a number.
class LoopListDemoItem1 : public Component {
public:
    Handle<Label> text;

    VELMORA_FIELDS(text)

    void UpdateData(int index);
};

/// A pager over a hundred numbered pages, turned by dragging or by its left and right buttons; with a single page
/// it does not move at all.
class LoopListFanYe : public Component {
public:
    struct Param {
        int curIndex = 0;
        std::vector<int> datas;
    };

    Handle<Button> Left, Right;
    Handle<SnapList> listView2;
    int curIndex = 0;
    std::optional<Param> param;

    VELMORA_FIELDS(Left, Right, listView2)

    void InitUI();
    void LeftPagingFun() { SetSnapIndex(-1); }
    void RightPagingFun() { SetSnapIndex(1); }
    void SetSnapIndex(int offset);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void InitScrollView();
    Node* OnGetItemByIndex(SnapList& list, int index);
    void OnEndDrag();
    void OnSnapNearestChanged(SnapList& list, int index);
};

} // namespace Velmora::Effect
