#pragma once

#include "ui/window/UIWindowBase.h"

namespace Velmora {

/// The album's help: how fish reach the album and what a full page pays. The album's question button opens it;
/// Close ends it.
class AlbumFaqUI : public UIWindowBase {
public:
    Handle<Button> closeBtn;
    VELMORA_FIELDS(closeBtn)

    void InitExternalData(const std::any& data) override;

private:
    void OnClickClose();

    bool bound = false;
};

} // namespace Velmora
