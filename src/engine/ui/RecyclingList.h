#pragma once

#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/ScrollView.h"

namespace Velmora {

/// A vertical list of many items in a ScrollView on the same node, which only has rows for the items in sight and
/// hands rows that scroll out to the items that scroll in. Rows come from templates of differing heights: a maker
/// call builds one under the content (by cloning a node or instantiating from the content pack), and the `bind`
/// call fills a row, new or reused, for an item.
///
/// The items run from the top down; item i starts after the heights of those before it, the spacing and the top
/// padding.
class RecyclingList : public Component {
public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    /// Which template an item uses; the first when unset.
    Callback<int(int index)> templateOf;
    /// An item's own height, where it is more than 0; else its template's.
    Callback<float(int index)> heightOf;
    /// Fills a row for an item.
    Action<Node&, int> bind;

    /// Returns the template's index. A height of 0 or less is measured from the first row it makes.
    int AddTemplate(Callback<Node*(Node& parent)> make, float height = 0);

    int Count() const { return count; }
    /// Moves back to the top unless asked not to. Rows in sight are bound afresh.
    void SetCount(int newCount, bool resetScroll = true);
    /// Binds every shown row again, as after the data behind them changed.
    void RefreshShown();
    /// Measures every item again, as after their heights changed, and keeps the scroll.
    void Reload() { SetCount(count, false); }
    /// Scrolls so that the item's top lies `offset` below the top of the viewport, within the list's ends.
    void ScrollTo(int index, float offset = 0);

    struct Row {
        int index;
        Node* node;
    };
    /// The rows in sight, from the top.
    std::vector<Row> ShownRows() const;
    /// The row of an item, or null when it is out of sight.
    Node* RowOf(int index) const;
    /// Where an item's top lies below the content's top.
    float ItemTop(int index) const;
    float ItemHeight(int index) const;
    /// Rows made so far, shown or waiting.
    int MadeRowCount() const;

    VELMORA_FIELDS(spacing, paddingTop, paddingBottom)

protected:
    void OnEnable() override;
    void OnLateUpdate() override { UpdateRows(); }

private:
    struct Template {
        Callback<Node*(Node& parent)> make;
        float height = 0;
        std::vector<Handle<Node>> spare;
    };
    struct Shown {
        int templateIndex;
        Handle<Node> node;
    };

    void OnScrolled(Vec2) { UpdateRows(); }
    ScrollView* View() const { return GetComponent<ScrollView>(); }
    int TemplateOf(int index) const;
    void Measure();
    void SizeContent();
    /// Makes and places rows for what is in sight, and parks the rest.
    void UpdateRows(bool rebindAll = false);
    void Park(int index);
    Node* TakeRow(int templateIndex);

    std::vector<Template> templates;
    int count = 0;
    /// Item tops, with one more entry for the end of the list.
    std::vector<float> tops;
    std::map<int, Shown> shown;
};

} // namespace Velmora
