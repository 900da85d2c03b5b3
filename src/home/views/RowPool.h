#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"

namespace Velmora {

/// The rows of a list window that fills itself from a template row: every refresh hides them all, then shows the
/// first ones again, making a copy of the template under the container only when there are more lines than before.
template <class View>
class RowPool {
public:
    void HideAll() {
        for (const Handle<View>& row : rows) {
            if (row) {
                row->GetNode().SetActive(false);
            }
        }
    }

    /// Row `index` shown, made when needed; nothing when the template does not carry the view.
    View* Show(std::size_t index, Node& rowTemplate, Node& container) {
        while (rows.size() <= index) {
            Node* made = Templates::Clone(rowTemplate, &container);
            View* view = made ? made->GetComponent<View>() : nullptr;
            if (!view) {
                return nullptr;
            }
            rows.emplace_back(view);
        }
        View* row = rows[index].Get();
        if (row) {
            row->GetNode().SetActive(true);
        }
        return row;
    }

    const std::vector<Handle<View>>& Rows() const { return rows; }

private:
    std::vector<Handle<View>> rows;
};

} // namespace Velmora
