#pragma once

#include <vector>

#include "aquarium/logic/AquariumController.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Button;
class Label;
class SpriteImage;

/// One card of the album page: a frame by the fish's colour type, the fish idling in its window once caught (a
/// question mark before), its name and a "new" mark for a catch not yet seen; a tap on a caught fish opens its
/// detail. The album window fills its pooled
/// cards with `Init`; a card holds no state beyond the entry it shows.
class AlbumFishItemUICtrl : public Component {
public:
    std::vector<Handle<Node>> frameObjs;
    Handle<Node> fishObj;
    Handle<Node> unknownObj;
    Handle<Node> newObj;
    Handle<Label> nameTxt;
    Handle<Button> clickBtn;
    /// A collected decoration's picture, in the fish's place.
    Handle<SpriteImage> decoImg;
    VELMORA_FIELDS(frameObjs, fishObj, unknownObj, newObj, nameTxt, clickBtn, decoImg)

    void Init(const AlbumMainDialogData& entry);
    void Clear();

private:
    void OnClicked();

    int fishId = 0;
    int decoId = 0;
    /// Counts fillings, so a fish view that arrives for an older one goes back to the pool.
    int filling = 0;
};

} // namespace Velmora
