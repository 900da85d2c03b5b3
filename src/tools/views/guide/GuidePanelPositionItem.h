#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace Velmora {

VELMORA_ENUM(GuidePanelAnchorPos, Top = 0, Bottom = 1, Middle = 2);

/// A spot on a window where a guide step's panel may sit, found by the item id the guide table names.
class IGuidePanelPosition {
public:
    virtual ~IGuidePanelPosition() = default;
    virtual int GetItemID() const = 0;
    virtual Vec2 GetPanelPostion() const = 0;
    virtual GuidePanelAnchorPos GetAnchorPosType() const = 0;
};

/// Marks such a spot: it registers with the guide's item registry the first time it is active and leaves when
/// destroyed. The panel's place is the marker's own world position.
class GuidePanelPositionItem : public Component, public IGuidePanelPosition {
public:
    int itemID = 0;
    GuidePanelAnchorPos anchorPos = GuidePanelAnchorPos::Top;
    VELMORA_FIELDS(itemID, anchorPos)

    int GetItemID() const override { return itemID; }
    Vec2 GetPanelPostion() const override;
    GuidePanelAnchorPos GetAnchorPosType() const override { return anchorPos; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool registered = false;
};

} // namespace Velmora
