#include "home/views/FlyItemBarBase.h"

#include "ui/window/UIWindowBase.h"

namespace Velmora {

void FlyItemBarBase::SetWindowBase(UIWindowBase* window) {
    windowBase = window;
}

void FlyItemBarBase::SetCanvasOrder() {
    if (!windowBase) {
        return;
    }
    if (!baseCanvas) {
        baseCanvas = GetNode().GetOrAddComponent<Canvas>();
    }
    baseCanvas->overrideSorting = true;
    baseCanvas->sortingOrder = windowBase->GetBaseCanvas() + 10;
}

std::string FlyItemBarBase::GetWindowName() const {
    return windowBase ? EnumName(windowBase->GetViewId()) : "null";
}

} // namespace Velmora
