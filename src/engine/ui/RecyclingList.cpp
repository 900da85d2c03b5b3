/*
 * Keeps a scroll view's content filled with just enough rows to cover the viewport. Measuring
 * turns item heights into a running table of tops, which sizes the content and tells which items a
 * scroll position shows. Each update parks the rows that left that range in their template's spare
 * list, then takes spares or makes new rows for the items that entered it, and binds them.
 * Scrolling, late updates and the public calls all end in that same update.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Velmora {

int RecyclingList::AddTemplate(Callback<Node*(Node& parent)> make, float height) {
    templates.push_back({std::move(make), height, {}});
    return static_cast<int>(templates.size()) - 1;
}

void RecyclingList::SetCount(int newCount, bool resetScroll) {
    count = std::max(0, newCount);
    // Every row is parked, not just those past the new count, so that the update below treats each
    // item in sight as new and binds it.
    for (auto& [index, row] : shown) {
        if (row.node) {
            row.node->SetActive(false);
            templates[row.templateIndex].spare.push_back(row.node);
        }
    }
    shown.clear();
    Measure();
    if (resetScroll && View() && View()->content) {
        // Leftover scroll velocity would carry the content away from the top again. The sideways
        // position is kept.
        View()->StopMovement();
        View()->SetContentPosition({View()->ContentPosition().x, 0});
    }
    UpdateRows();
}

void RecyclingList::RefreshShown() {
    UpdateRows(true);
}

void RecyclingList::ScrollTo(int index, float offset) {
    ScrollView* view = View();
    if (!view || !view->content || count == 0) {
        return;
    }
    Measure();
    const float viewHeight = view->Viewport().LocalRect().Height();
    // With the list ending at 1000 and a view 300 high, the farthest scroll is 700, so an item at
    // 950 ends up low in the view rather than at its top. A list shorter than the view stays at 0.
    const float farthest = std::max(0.0f, tops.back() - viewHeight);
    const float y = std::clamp(ItemTop(std::clamp(index, 0, count - 1)) - offset, 0.0f, farthest);
    view->StopMovement();
    view->SetContentPosition({view->ContentPosition().x, y});
    UpdateRows();
}

std::vector<RecyclingList::Row> RecyclingList::ShownRows() const {
    std::vector<Row> rows;
    for (const auto& [index, row] : shown) {
        if (row.node) {
            rows.push_back({index, row.node.Get()});
        }
    }
    return rows;
}

Node* RecyclingList::RowOf(int index) const {
    const auto found = shown.find(index);
    return found == shown.end() ? nullptr : found->second.node.Get();
}

float RecyclingList::ItemTop(int index) const {
    return index >= 0 && index < static_cast<int>(tops.size()) ? tops[index] : 0;
}

float RecyclingList::ItemHeight(int index) const {
    if (heightOf) {
        if (const float own = heightOf(index); own > 0) {
            return own;
        }
    }
    const int kind = TemplateOf(index);
    return kind < 0 ? 0 : templates[kind].height;
}

int RecyclingList::MadeRowCount() const {
    size_t made = 0;
    for (const Template& each : templates) {
        // Handles of destroyed rows may linger among the spares, so only live ones count.
        made += std::ranges::count_if(each.spare, [](const Handle<Node>& node) { return node.Get() != nullptr; });
    }
    for (const auto& [index, row] : shown) {
        made += row.node ? 1 : 0;
    }
    return static_cast<int>(made);
}

void RecyclingList::OnEnable() {
    if (ScrollView* view = View()) {
        // Removing first keeps a single subscription however often the list is enabled.
        view->onValueChanged.RemoveAllOf(this);
        view->onValueChanged.Add(this, &RecyclingList::OnScrolled);
    }
}

int RecyclingList::TemplateOf(int index) const {
    if (templates.empty()) {
        return -1;
    }
    const int kind = templateOf ? templateOf(index) : 0;
    // An index out of range falls back to the first template; -1 is returned only when there are
    // no templates.
    return kind >= 0 && kind < static_cast<int>(templates.size()) ? kind : 0;
}

void RecyclingList::Measure() {
    ScrollView* view = View();
    for (size_t kind = 0; kind < templates.size(); ++kind) {
        Template& each = templates[kind];
        // A measured height is stored in the template, so a positive one is not measured again.
        if (each.height > 0 || !view || !view->content) {
            continue;
        }
        // Only a template that some item uses is worth a row.
        for (int index = 0; index < count; ++index) {
            if (TemplateOf(index) == static_cast<int>(kind)) {
                if (Node* row = TakeRow(static_cast<int>(kind))) {
                    each.height = row->Size().y;
                    row->SetActive(false);
                    each.spare.push_back(row);
                }
                break;
            }
        }
    }
    // Two items 40 high with spacing 5 and paddings of 10 give tops 10, 55 and 105: no spacing
    // follows the last item, and the bottom padding goes into the end entry. An empty list still
    // has one entry, the sum of the paddings.
    tops.assign(1, paddingTop);
    for (int index = 0; index < count; ++index) {
        tops.push_back(tops.back() + ItemHeight(index) + (index + 1 < count ? spacing : 0));
    }
    tops.back() += paddingBottom;
    SizeContent();
}

void RecyclingList::SizeContent() {
    ScrollView* view = View();
    if (!view || !view->content) {
        return;
    }
    Node& content = *view->content;
    // Anchored to the top and as wide as the viewport, so that a content position of y is a scroll of y.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, tops.back()});
}

void RecyclingList::UpdateRows(bool rebindAll) {
    ScrollView* view = View();
    if (!view || !view->content || templates.empty()) {
        return;
    }
    // The table needs one entry more than there are items; the search below skips the first entry
    // and so relies on there being one.
    if (static_cast<int>(tops.size()) != count + 1) {
        Measure();
    }
    const float viewHeight = view->Viewport().LocalRect().Height();
    const float from = view->ContentPosition().y;
    const float to = from + viewHeight;
    // The first item whose bottom is below the top of the view, through the last whose top is above its bottom.
    const auto first = std::upper_bound(tops.begin() + 1, tops.end(), from) - tops.begin() - 1;
    int last = static_cast<int>(first);
    while (last < count && tops[last] < to) {
        ++last;
    }
    // Gathered first because Park erases from the map being walked. A row also leaves when its
    // node was destroyed or its item now uses another template.
    std::vector<int> leaving;
    for (const auto& [index, row] : shown) {
        if (index < first || index >= last || !row.node || row.templateIndex != TemplateOf(index)) {
            leaving.push_back(index);
        }
    }
    // Parking comes before taking, so a row that scrolled out can serve an item that scrolled in
    // during the same pass.
    for (const int index : leaving) {
        Park(index);
    }
    // A bind call may destroy this list; the handle is tested before the next round touches any
    // member.
    const Handle<RecyclingList> self(this);
    for (int index = static_cast<int>(first); index < last && self; ++index) {
        const bool isNew = !shown.contains(index);
        if (isNew) {
            const int kind = TemplateOf(index);
            Node* row = TakeRow(kind);
            if (!row) {
                // Nothing is recorded for the item, so the next update tries again.
                continue;
            }
            row->SetAnchors({0.5f, 1}, {0.5f, 1});
            row->SetPivot({0.5f, 1});
            // Negative because the row hangs from the top of the content and y runs upwards.
            row->SetAnchoredPosition({0, -tops[index]});
            shown[index] = {kind, row};
        }
        if (isNew || rebindAll) {
            Node* row = shown[index].node.Get();
            RunGuarded([&] { bind(*row, index); });
        }
    }
}

void RecyclingList::Park(int index) {
    const auto found = shown.find(index);
    if (found == shown.end()) {
        return;
    }
    if (Node* row = found->second.node.Get()) {
        row->SetActive(false);
        templates[found->second.templateIndex].spare.push_back(row);
    }
    shown.erase(found);
}

// Prefers the spare parked last and calls the maker only when no live one is left. Callers must
// have checked the view and its content, and must expect null.
Node* RecyclingList::TakeRow(int templateIndex) {
    Template& each = templates[templateIndex];
    while (!each.spare.empty()) {
        Node* row = each.spare.back().Get();
        each.spare.pop_back();
        if (row) {
            row->SetActive(true);
            return row;
        }
    }
    Node* made = nullptr;
    RunGuarded([&] { made = each.make(*View()->content); });
    if (!made) {
        Log::Warning("list " + GetNode().Path() + " got no row from template " + std::to_string(templateIndex));
    } else if (made->Parent() != View()->content.Get()) {
        // Row positions are relative to the content, so a row the maker built elsewhere is moved
        // under it.
        made->SetParent(View()->content.Get());
    }
    return made;
}

VELMORA_COMPONENT(RecyclingList);

} // namespace Velmora
