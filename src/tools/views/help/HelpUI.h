#pragma once

#include <any>
#include <vector>

#include "ui/data/HelpContentUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class BaseDialogUIController;
class NormalButtonTextController;

/// The help menu: a title bar and a column of topic buttons, each opening that topic's pages through its record.
/// The first button is how to play and the third the daily challenge; the others keep what their template says. A
/// tap holds every button for half a second, so a double tap opens the pages once.
class HelpUI : public UIWindowBase {
public:
    static constexpr float contentAreaSizeH = 680.28f;
    static constexpr float kClickHoldSeconds = 0.5f;

    Handle<BaseDialogUIController> topCtrl;
    std::vector<Handle<NormalButtonTextController>> btnArray;
    VELMORA_FIELDS(topCtrl, btnArray)

    void InitExternalData(const std::any& data) override;
    void CloseView() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    void OnClickHowToPlay();
    void OnClickDailyPuzzle();

private:
    void Open(HelpContentType type);

    HelpUIData uiData;
    RoutineHandle unlock;
};

} // namespace Velmora
