#pragma once

#include <vector>

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Label;

/// The detail of one caught fish, opened from its album card with the fish's id: the fish idling on its stage, its
/// name, its rarity label (indexed by colour type) and its line of description. Close ends it.
class AlbumDetailDialogUI : public UIWindowBase {
public:
    /// By colour type: unique, common, rare, epic.
    std::vector<Handle<Node>> rarityObjs;
    Handle<Node> fishObj;
    Handle<Label> nameTxt;
    Handle<Label> descTxt;
    Handle<Button> closeBtn;
    VELMORA_FIELDS(rarityObjs, fishObj, nameTxt, descTxt, closeBtn)

    void InitExternalData(const std::any& data) override;
    void OnRecycle() override;

private:
    void OnClickClose();

    bool bound = false;
    /// Counts fillings, so a fish view that arrives for an older one goes back to the pool.
    int filling = 0;
};

} // namespace Velmora
