/*
 * Passes a material and an alpha down to the images below a node, each of which applies them to
 * its own graphic.
 */
#include "effects/MyCanvasGroup.h"

#include "effects/FlashEffectController.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Velmora::Effect {

void MyCanvasGroup::OnStart() {
    if (const auto* group = GetComponent<CanvasGroup>()) {
        Alpha = group->alpha;
    }
}

void MyCanvasGroup::GetMyImages(const MaterialRef& material, float alpha) {
    for (MyImage* image : GetNode().GetComponentsInChildren<MyImage>()) {
        // The material goes first, because the alpha is then written to a writable material
        // obtained from the graphic.
        image->Imagematerial(material);
        image->Imagealpha(alpha);
    }
}

void MyImage::Imagematerial(const MaterialRef& material) {
    imagematerial = material;
    if (auto* graphic = GetComponent<Graphic>()) {
        graphic->material = material;
    }
}

void MyImage::Imagealpha(float alpha) {
    imagealpha = alpha;
    auto* graphic = GetComponent<Graphic>();
    // Without a graphic or a writable material, only the `imagealpha` field changes.
    if (Material* written = graphic ? WritableMaterial(*graphic, own) : nullptr) {
        written->SetFloat("_Alpha", alpha);
    }
}

VELMORA_COMPONENT(MyCanvasGroup);
VELMORA_COMPONENT(MyImage);

} // namespace Velmora::Effect
