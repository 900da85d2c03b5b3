#pragma once

#include <vector>

#include "aquarium/logic/AquariumController.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Button;
class Label;
class SpriteImage;

/// One card of the album page: a frame by the fish's colour type, the fish idling in its window once caught (a
/// dark shape with a question mark before), its name, a "new" mark for a catch not yet seen and a bag mark while copies
/// wait in the bag. A tap on a caught fish opens its detail, on a placed decoration its picture, on anything else its
/// unlock notice as a floating tip. A row of the album's list (`AlbumFishItemUICtrl`) binds its cards once with `Init`
/// and fills them with `UpdateDate` as the list scrolls; a card holds no state beyond the entry it shows.
class AlbumFishItemUI : public Component {
public:
    std::vector<Handle<Node>> frameObjs;
    Handle<Node> fishObj;
    Handle<Node> unknownObj;
    Handle<Node> newObj;
    Handle<Label> nameTxt;
    Handle<Button> clickBtn;
    /// A collected decoration's picture, in the fish's place.
    Handle<SpriteImage> decoImg;
    /// Shown while copies of the fish wait in the bag.
    Handle<Node> bagObj;
    /// The shape of a fish or decoration not found yet, dark, so that the cards of a page tell them apart.
    Handle<SpriteImage> silhouetteImg;
    VELMORA_FIELDS(frameObjs, fishObj, unknownObj, newObj, nameTxt, clickBtn, decoImg, bagObj, silhouetteImg)

    /// Binds the tap; `detailClosed` hears from the fish detail whether the fish's counts changed there.
    void Init(Action<bool> detailClosed = nullptr);
    void UpdateDate(const AlbumMainDialogData& entry);
    const AlbumMainDialogData& Entry() const { return entry; }
    void Clear();
    void Click();
    /// The fish detail closed: the album hears whether the counts changed, and the bag mark follows the bag.
    void RefreshFishBagIcon(bool changed);

private:
    AlbumMainDialogData entry;
    Action<bool> detailClosed;
    int fishId = 0;
    int decoId = 0;
    /// Counts fillings, so a fish view that arrives for an older one goes back to the pool.
    int filling = 0;
};

} // namespace Velmora
