#pragma once

#include <array>
#include <optional>

#include "engine/text/Label.h"
#include "engine/ui/RecyclingList.h"

namespace Velmora::Effect {

/// A row of four numbered cells of `LoopListMulType`; a cell hides its parent when it has no number.
class LoopListDemoItem2 : public Component {
public:
    Handle<Label> text1, text2, text3, text4;

    VELMORA_FIELDS(text1, text2, text3, text4)

    void Init();
    void UpdateDate(int index1, int index, bool isActive);

    bool inited = false;
    std::array<Label*, 4> text{};
};

/// A row of six numbered cells of `LoopListMulType`.
class LoopListDemoItem3 : public Component {
public:
    Handle<Label> text1, text2, text3, text4, text5, text6;

    VELMORA_FIELDS(text1, text2, text3, text4, text5, text6)

    void Init();
    void UpdateDate(int index1, int index, bool isActive);

    bool inited = false;
    std::array<Label*, 6> text{};
};

/// A list that mixes 62 rows of four cells (the numbers 0 to 244), one separator row and 63 rows of six cells (0 to
/// 374), from the row templates `Item2`, `line` and `Item3` of the recycling list `listView2`, which it clones.
class LoopListMulType : public Component {
public:
    static constexpr int kData1 = 245;
    static constexpr int kData2 = 375;
    static constexpr int data1Row = (kData1 - 1) / 4 + 1;
    static constexpr int data2Row = (kData2 - 1) / 6 + 1;

    Handle<RecyclingList> listView2;
    Handle<Node> Item2, line, Item3;

    VELMORA_FIELDS(listView2, Item2, line, Item3)

    /// The number cell `k` of `row` shows, or none when the cell is hidden (past the end, or the separator).
    static std::optional<int> CellOf(int row, int k);
    void ShowViewList();

protected:
    void OnStart() override;

private:
    void OnGetItemByIndex(Node& row, int index);
};

} // namespace Velmora::Effect
