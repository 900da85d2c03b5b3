#pragma once

#include <functional>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/host/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

/// The view of one decoration of an aquarium scene. The aquarium shows the decorations of its list at rest and
/// hides the others; a newly got one plays "Appear" (from nothing to its full size) with its sound. A decoration
/// with `decoID` 0 belongs to the scenery and always shows.
class DecoretionBehaviour : public Component {
public:
    /// The decoration's picture, a sprite or a skeleton; may be absent.
    Handle<Graphic> skeletonAnim;
    /// The state machine with the state "Appear".
    Handle<Animator> animator;
    /// The decoration's item id; 0 for scenery.
    int decoID = 0;
    /// The idle animation of a skeleton, looping from the start.
    std::string moveAnimation;
    VELMORA_FIELDS(skeletonAnim, animator, decoID, moveAnimation)

    void Appear();
    /// Shows the decoration at rest, at its full size.
    void Show();
    void Hide() { GetNode().SetActive(false); }
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    /// Hides the decoration when `test` refuses its id, and shows it at rest when it allows it.
    void SetDeleggate(const std::function<bool(int)>& test);
    void SetState(bool active);

protected:
    void OnStart() override;

private:
    Tween fade;
    /// Held from the tap that got the decoration until it starts to appear.
    std::optional<Input::Lock> appearLock;
};

} // namespace Velmora
