#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velmora {

class Label;
class SpriteImage;

/// A small button that shows a nickname and an avatar. With `followPlayer` it shows the player's own and keeps
/// them current, so the settings window's avatar changes as soon as the profile editor confirms.
class PlayerInfoBtn : public Component {
public:
    Handle<SpriteImage> headIcon;
    Handle<Label> nickName;
    bool followPlayer = false;
    VELMORA_FIELDS(headIcon, nickName, followPlayer)

    /// The name as given and the portrait of avatar `headId`; a picture that never arrives leaves the icon red.
    void SetInfo(const std::string& name, int headId);

    void OnUpdate() override;

private:
    int shownHead = -1;
    std::string shownName;
};

} // namespace Velmora
