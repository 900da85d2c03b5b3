#pragma once

#include <optional>

#include "ui/data/SystemUIData.h"
#include "ui/window/MessageDialogUIController.h"

namespace Velmora {

class EventButtonController;
class ScoreItemInHome;

/// How a deal scores: the message dialog's texts from the score record, with the record's score on a score counter
/// under them. Its close button closes it.
class ScoreDescUI : public MessageDialogUIController {
public:
    Handle<ScoreItemInHome> scoreItem;
    Handle<EventButtonController> closeBtn;
    VELMORA_FIELDS_AFTER(MessageDialogUIController, scoreItem, closeBtn)

    void InitExternalData(const std::any& data) override;
    const std::optional<ScoreDescUIData>& Record() const { return uiData; }

private:
    void InitUIData();
    void SetCloseBtnClick();

    std::optional<ScoreDescUIData> uiData;
};

} // namespace Velmora
