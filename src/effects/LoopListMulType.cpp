/*
 * Fills a recycling list whose rows come from three templates: rows of four cells, a separator,
 * and rows of six. Start registers the templates and callbacks before it sets the row count. When
 * a row is bound, CellOf turns its index and each cell position into a number or nothing, and the
 * row's component shows or hides the cell to match.
 */
#include "effects/LoopListMulType.h"

#include <fmt/format.h>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace Velmora::Effect {

namespace {

// Hides or shows the label's parent, so whatever else hangs under that parent goes with it. The
// text is written even for a hidden cell, and a missing label or an index outside the array is
// ignored.
template <size_t N>
void Show(std::array<Label*, N>& cells, const char* format, int index1, int index, bool isActive) {
    if (index < 0 || index >= static_cast<int>(N) || !cells[index]) {
        return;
    }
    if (Node* parent = cells[index]->GetNode().Parent()) {
        parent->SetActive(isActive);
    }
    cells[index]->text = fmt::format(fmt::runtime(format), index1);
}

} // namespace

void LoopListDemoItem2::Init() {
    text = {text1.Get(), text2.Get(), text3.Get(), text4.Get()};
    inited = true;
    Log::Info("LoopListDemoItem2.Init");
}

void LoopListDemoItem2::UpdateDate(int index1, int index, bool isActive) {
    Show(text, "Item2_{0}", index1, index, isActive);
}

void LoopListDemoItem3::Init() {
    text = {text1.Get(), text2.Get(), text3.Get(), text4.Get(), text5.Get(), text6.Get()};
    inited = true;
    Log::Info("LoopListDemoItem3.Init");
}

void LoopListDemoItem3::UpdateDate(int index1, int index, bool isActive) {
    Show(text, "Item3_{0}", index1, index, isActive);
}

std::optional<int> LoopListMulType::CellOf(int row, int k) {
    if (row < 0 || k < 0) {
        return std::nullopt;
    }
    if (row < data1Row) {
        const int number = row * 4 + k;
        // The last row may be partly filled: row 61 starts at 244, so cell 0 shows 244 and cells 1
        // to 3 are empty.
        return k < 4 && number < kData1 ? std::optional(number) : std::nullopt;
    }
    if (row == data1Row) {
        return std::nullopt;
    }
    // Numbering restarts after the separator at row 62: row 63 starts at 0, and row 125 starts at
    // 372, so its cells 0 to 2 are filled and the other three are empty.
    const int number = (row - data1Row - 1) * 6 + k;
    return k < 6 && number < kData2 ? std::optional(number) : std::nullopt;
}

void LoopListMulType::OnStart() {
    if (!listView2) {
        return;
    }
    // The order of this list must match the numbers templateOf returns: 0 for four cells, 1 for
    // the separator, 2 for six. The lambda keeps a pointer to the member handle, not to the loop
    // variable.
    for (Handle<Node>* made : {&Item2, &line, &Item3}) {
        if (*made) {
            (*made)->SetActive(false);
        }
        listView2->AddTemplate({this, [this, made](Node& parent) -> Node* {
                                    Node* row =
                                        *made ? Templates::Clone(**made, &parent) : Node::Create("Row", &parent);
                                    // The template was switched off above, so its clone has to be
                                    // switched on.
                                    row->SetActive(true);
                                    return row;
                                }});
    }
    listView2->templateOf = {this, [](int row) { return row < data1Row ? 0 : row == data1Row ? 1 : 2; }};
    listView2->bind = {this, &LoopListMulType::OnGetItemByIndex};
    ShowViewList();
}

void LoopListMulType::ShowViewList() {
    if (listView2) {
        listView2->SetCount(data1Row + data2Row + 1);
        listView2->RefreshShown();
    }
}

void LoopListMulType::OnGetItemByIndex(Node& row, int index) {
    const auto fillRow = [&](auto* item, int cells) {
        if (!item) {
            return;
        }
        // Init caches the labels as plain pointers once per row object; later bindings of the same
        // row reuse them.
        if (!item->inited) {
            item->Init();
        }
        // Goes through the empty cells too, so a reused row keeps no cell state from its previous
        // index.
        for (int k = 0; k < cells; ++k) {
            const std::optional<int> number = CellOf(index, k);
            item->UpdateDate(number.value_or(0), k, number.has_value());
        }
    };
    if (index < data1Row) {
        fillRow(row.GetComponent<LoopListDemoItem2>(), 4);
    } else if (index > data1Row) {
        fillRow(row.GetComponent<LoopListDemoItem3>(), 6);
    }
}

VELMORA_COMPONENT(LoopListDemoItem2);
VELMORA_COMPONENT(LoopListDemoItem3);
VELMORA_COMPONENT(LoopListMulType);

} // namespace Velmora::Effect
