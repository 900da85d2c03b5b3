/*
 * While showHotArea is on, walks an object's buttons and their descendants and lays a marker over
 * the nodes that take taps. The marker's name is the shared sign: it ends the walk at a marker and
 * shows that a node already has one, so repeated passes add nothing.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {

// A debug view of what takes taps: every button's tappable graphics get a tinted marker over them.

namespace {
constexpr std::string_view kMarkerName = "HotArea";
constexpr std::string_view kMarkerTemplate = "Templates/UITemplates/HotArea/HotArea";
} // namespace

void TvUIMgr::SetSceneObjectAboutHotArea(Node* object, bool /*common*/) {
    if (!showHotArea || object == nullptr) {
        return;
    }
    // Two frames on, once the window has laid itself out and made its rows.
    AfterFrames(2, {object, [this, object] {
                        for (Button* button : object->GetComponentsInChildren<Button>(Search::IncludeInactive)) {
                            TouchAreaAddImage(&button->GetNode());
                        }
                    }});
}

void TvUIMgr::TouchAreaAddImage(Node* rect) {
    if (rect == nullptr) {
        return;
    }
    const bool takesTaps = TestHotAreaForTarget(rect);
    for (Node* child : rect->Children()) {
        // Without this, a later pass could put markers on the graphics of the markers themselves.
        if (child->Name() != kMarkerName) {
            TouchAreaAddImage(child);
        }
    }
    // Added after the loop, because the marker becomes a child of this node and would change the
    // list being walked.
    if (takesTaps) {
        AddHotAreaShow(rect);
    }
}

bool TvUIMgr::TestHotAreaForTarget(const Node* rect) {
    const Graphic* graphic = rect ? rect->GetComponent<Graphic>() : nullptr;
    return graphic != nullptr && graphic->raycastTarget;
}

void TvUIMgr::AddHotAreaShow(Node* rect) {
    // A button nested in another is reached twice, once from each; the second visit stops here.
    if (rect == nullptr || rect->Find(kMarkerName) != nullptr) {
        return;
    }
    Node* marker = Assets::Instantiate(kMarkerTemplate, rect);
    if (marker == nullptr) {
        Log::Warning("[TvUIMgr]: no hot-area marker template");
        return;
    }
    marker->SetName(std::string(kMarkerName));
    marker->SetLocalPosition({0, 0});
    marker->SetRotation(0);
    marker->SetScale(1);
    // Corner anchors with a zero size delta stretch the marker over its parent: a node of 200 by
    // 80 gets a marker of 200 by 80.
    marker->SetAnchors({0, 0}, {1, 1});
    marker->SetAnchoredPosition({0, 0});
    marker->SetSizeDelta({0, 0});
    // Last among the siblings, it draws over the node's other children.
    marker->SetAsLastSibling();
}

void TvUIMgr::AddHotAreaShow(const std::vector<Node*>& rects) {
    for (Node* rect : rects) {
        AddHotAreaShow(rect);
    }
}

} // namespace Velmora
