/*
 * Climbs from the node itself, skipping disabled groups, and refuses at the first one not
 * interactable; a path with no enabled group allows interaction.
 */
#include "engine/ui/Interactable.h"

#include "engine/ui/Canvas.h"

namespace Velmora {

bool GroupsAllowInteraction(const Node& node) {
    for (const Node* each = &node; each; each = each->Parent()) {
        if (const CanvasGroup* group = each->GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
            if (!group->interactable) {
                return false;
            }
            if (group->ignoreParentGroups) {
                return true;
            }
        }
    }
    return true;
}

} // namespace Velmora
