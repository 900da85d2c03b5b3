#include "utils/scene/EngineExtensions.h"

#include <fmt/format.h>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "utils/Debugger.h"

namespace Velmora {

void EngineExtensions::SetAct(Node* node, bool active) {
    if (node && node->IsActiveSelf() != active) {
        node->SetActive(active);
    }
}

void EngineExtensions::SetActive(const Component* component, bool active) {
    if (component) {
        SetAct(&component->GetNode(), active);
    }
}

void EngineExtensions::SetInteractable(Button* button, bool interactable) {
    if (button) {
        button->interactable = interactable;
    }
}

void EngineExtensions::SetTextSafe(Label* label, const std::string* text) {
    if (label) {
        label->SetText(text ? *text : std::string());
    }
}

void EngineExtensions::SetLocalPositionX(Node* node, float x) {
    if (node) {
        node->SetLocalPosition({x, node->LocalPosition().y});
    }
}

void EngineExtensions::SetLocalPositionY(Node* node, float y) {
    if (node) {
        node->SetLocalPosition({node->LocalPosition().x, y});
    }
}

void EngineExtensions::SetLocalPositionYScale(Node* node, float scale) {
    if (node) {
        SetLocalPositionY(node, node->LocalPosition().y * scale);
    }
}

void EngineExtensions::SetLocalScale(Node* node, float scale) {
    if (node) {
        node->SetScale(scale);
    }
}

void EngineExtensions::SetLocalScaleX(Node* node, float x) {
    if (node) {
        node->SetScale({x, node->Scale().y});
    }
}

void EngineExtensions::SetLocalScaleY(Node* node, float y) {
    if (node) {
        node->SetScale({node->Scale().x, y});
    }
}

void EngineExtensions::SetLocalRotation(Node* node, float degrees) {
    if (node) {
        node->SetRotation(degrees);
    }
}

void EngineExtensions::SetColorAlpha(Graphic* graphic, float alpha) {
    if (graphic) {
        graphic->color.a = alpha;
    }
}

void EngineExtensions::SetSizeDeltaX(Node* node, float width) {
    if (node) {
        node->SetSizeDelta({width, node->SizeDelta().y});
    }
}

void EngineExtensions::SetSizeDeltaY(Node* node, float height) {
    if (node) {
        node->SetSizeDelta({node->SizeDelta().x, height});
    }
}

void EngineExtensions::SetSizeDelta(Node* node, Vec2 size) {
    if (node) {
        node->SetSizeDelta(size);
    }
}

void EngineExtensions::SetRaycastTarget(Graphic* graphic, bool enabled) {
    if (graphic) {
        graphic->raycastTarget = enabled;
    }
}

void EngineExtensions::AddListener(Button* button, Action<> action) {
    if (button) {
        button->SetListener(std::move(action));
    }
}

Button* EngineExtensions::BindButton(Node* node, std::string_view path, Action<> clickAction, bool forceCreate,
                                     bool withoutErr) {
    if (!node) {
        if (!withoutErr) {
            Debugger::LogDError("t is Null");
        }
        return nullptr;
    }
    Node* target = path.empty() ? node : node->Find(path);
    if (!target) {
        if (!withoutErr) {
            Debugger::LogDError(fmt::format("Find {}/{} Failed", node->Name(), path));
        }
        return nullptr;
    }
    Button* button = forceCreate ? target->GetOrAddComponent<Button>() : target->GetComponent<Button>();
    if (!button) {
        if (!withoutErr) {
            Debugger::LogDError(fmt::format("Transform {}/{} can't find Button", node->Name(), path));
        }
        return nullptr;
    }
    button->SetListener(std::move(clickAction));
    return button;
}

} // namespace Velmora
