#pragma once

#include <any>

#include "ui/data/BackgroundUnlockUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class SpriteImage;

/// A table background won as a level reward (56): granted as the window fills, then applied at once or kept for
/// later. Every way out flies the background's picture off the window once.
class BackgroundUnlockUI : public UIWindowBase {
public:
    Handle<SpriteImage> picture;
    Handle<Button> applyBtn;
    Handle<Button> laterBtn;
    VELMORA_FIELDS(picture, applyBtn, laterBtn)

    static constexpr float BACKGROUND_START_SCALE_RATIO = 1.05f;

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterClose() override;
    void DoAndroidBack() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    void OnApplyBtnClicked();
    void OnLaterBtnClicked();

private:
    void FlyBackground();

    BackgroundUnlockUIData data;
    bool hasData = false;
};

} // namespace Velmora
