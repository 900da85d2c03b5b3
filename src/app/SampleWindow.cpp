#include "app/SampleWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace Velmora {

void SampleWindow::ClickClose() {
    if (!open || !window) {
        return;
    }
    open = false;
    Log::Info("[SampleWindow]: closing");
    window->Play("Close").Then({this, &SampleWindow::Closed});
}

void SampleWindow::Closed() {
    if (window) {
        window->GetNode().SetActive(false);
    }
    After(reopenAfter, {this, &SampleWindow::Reopen});
}

void SampleWindow::Reopen() {
    if (!window) {
        return;
    }
    window->GetNode().SetActive(true);
    window->Play("Open");
    open = true;
}

VELMORA_COMPONENT(SampleWindow);

} // namespace Velmora
