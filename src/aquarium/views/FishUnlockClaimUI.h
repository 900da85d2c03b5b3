#pragma once

#include <any>

#include "data/config/ConfigRecords.h"
#include "engine/core/Callback.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class FishBehaviour;
class Label;
class Node;

/// What the fish unlock window shows: the fish, and the opener's claim, which takes the fish's row and the node the
/// fish is shown at (the flight's start).
struct FishUnlockFishUIData {
    FishConfig fishConfig;
    Action<const FishConfig&, Node*> claimClick;
};

/// The window of a fish newly unlocked (12): the fish idling on golden rays under its name, and a claim button. The
/// fish view is kept while the window is, and reused when it opens again for the same fish.
class FishUnlockClaimUI : public UIWindowBase {
public:
    Handle<Button> claimBtn;
    Handle<Label> title;
    Handle<Label> itemName;
    Handle<Node> fishAniParent;
    VELMORA_FIELDS(claimBtn, title, itemName, fishAniParent)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;

    /// "FishsStore_page_unlock_title" for a diamond fish, "StarReward_FishUnlock" for the others.
    static const char* TitleKey(const FishConfig& fish);
    FishBehaviour* FishView() const { return fishSkeletonItem.Get(); }

private:
    void Fill();
    void OnClaim();

    FishUnlockFishUIData uiData;
    bool hasData = false;
    bool inited = false;
    Handle<FishBehaviour> fishSkeletonItem;
    int loading = 0;
};

} // namespace Velmora
