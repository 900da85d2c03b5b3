#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {

// Groups of references that several window templates fill in the same way; they have no behaviour.

/// An icon that appears through its animator; the home screen and the puzzle window take these from the pool.
class UICommonAppearWithAnimatorItem : public Component {
public:
    Handle<SpriteImage> icon;
    Handle<Animator> animator;
    VELMORA_FIELDS(icon, animator)
};

struct UIIconAndTextInfoItem {
    Handle<SpriteImage> icon;
    Handle<Label> infoText;
    VELMORA_FIELDS(icon, infoText)
};

struct UIIconAndTextInfoTransformItem {
    Handle<Node> nodeTransform;
    Handle<SpriteImage> icon;
    Handle<Label> infoText;
    VELMORA_FIELDS(nodeTransform, icon, infoText)
};

struct UIIconTextAndTimesAndItem {
    Handle<Node> nodeTransform;
    Handle<SpriteImage> icon;
    Handle<Label> infoText;
    Handle<Label> timesText;
    VELMORA_FIELDS(nodeTransform, icon, infoText, timesText)
};

struct UIIconAndAnimatorItem {
    Handle<Node> nodeTransform;
    Handle<SpriteImage> icon;
    Handle<Animator> animator;
    VELMORA_FIELDS(nodeTransform, icon, animator)
};

/// One line of the level summary (score, time or moves) with its record flags.
struct UILevelSummaryParamItem {
    Handle<Node> nodeTransform;
    Handle<Label> contentText;
    Handle<Label> recordText;
    Handle<Animator> animator;
    Handle<SpriteImage> imageFlag;
    Handle<SpriteImage> imageFlagRoller;
    SpriteRef redFlag;
    SpriteRef blueFlag;
    SpriteRef redFlagRoller;
    SpriteRef blueFlagRoller;
    VELMORA_FIELDS(nodeTransform, contentText, recordText, animator, imageFlag, imageFlagRoller, redFlag, blueFlag,
                   redFlagRoller, blueFlagRoller)
};

} // namespace Velmora
