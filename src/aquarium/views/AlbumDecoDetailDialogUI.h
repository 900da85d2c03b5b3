#pragma once

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;
class SpriteImage;

/// The detail of one collected decoration (106), opened from its album card with the decoration's id: its picture
/// at the table's scale on a little sea, its name and its line of description. Close ends it.
class AlbumDecoDetailDialogUI : public UIWindowBase {
public:
    Handle<SpriteImage> decoImg;
    Handle<Label> nameTxt;
    Handle<Label> descTxt;
    Handle<Button> closeBtn;
    VELMORA_FIELDS(decoImg, nameTxt, descTxt, closeBtn)

    void InitExternalData(const std::any& data) override;

private:
    void OnClickClose();

    bool bound = false;
};

} // namespace Velmora
