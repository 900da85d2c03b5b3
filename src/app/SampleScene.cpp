#include "app/SampleScene.h"

#include "app/SampleWindow.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace Velmora {

Node* SampleScene::Build() {
    Node* scene = Assets::Instantiate(kTemplate, nullptr);
    if (!scene) {
        return nullptr;
    }
    // The window's buttons call ClickClose and ClickCollect on the nearest component above them that lists them.
    SampleWindow* window = scene->AddComponent<SampleWindow>();
    if (Node* dialog = scene->Find("Dialog")) {
        window->window = dialog->GetComponent<Animator>();
        window->collectButton = dialog->Find("Window/Panel/Content/Confirm");
    }
    window->coinBar = scene->Find<FlyCoinBar>("CoinBar");
    return scene;
}

} // namespace Velmora
