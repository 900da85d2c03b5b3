#pragma once

#include "ui/data/WaitDialogUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;

/// The plain wait dialog. In `Wait` mode it only covers the screen with its text until its opener closes it. In
/// `PlayRV` mode it tries to play a video every 2 s, gives up after 30 s, and tells the caller how it went; its
/// close button and, before a video started, the back key leave it.
class WaitDialogUI : public UIWindowBase {
public:
    static constexpr float CHECK_INTERVAL = 2.0f;
    static constexpr float EXISTENCE_TOTAL_TIME = 30.0f;
    /// For a preview of the dialog: while set, closing only writes to the log, so the sample stays.
    static inline bool IsTest = false;

    Handle<Button> closeBtn;
    Handle<Label> contentLabel;
    Handle<Node> spinner;
    VELMORA_FIELDS(closeBtn, contentLabel, spinner)

    void InitExternalData(const std::any& data) override;
    void DoAndroidBack() override;
    /// The plain wait keeps its buttons locked once open, too.
    void AfterOpen() override;
    void Advance(float deltaSeconds);

protected:
    void OnUpdate() override;

private:
    void TryPlay();
    void OnResult(RewardVideoStatus status);
    void TimeOut();
    void OnClickClose();
    void CloseOnce();

    WaitDialogUIData uiData;
    float checkTimer = CHECK_INTERVAL;
    float timer = EXISTENCE_TOTAL_TIME;
    bool isClose = false;
    bool tryPlayRV = false;
};

} // namespace Velmora
