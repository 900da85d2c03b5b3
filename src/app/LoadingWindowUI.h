#pragma once

#include "ui/data/StartupUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class LoadingProcessItem;
class RawImage;

/// The loading screen of a soft restart, as a full-screen window over everything: the launch screen's lagoon, emblem
/// and bar. Once open it runs the record's start (the loading again); the bar waits short of full until that
/// loading has ended, and when it is full the record's finish runs and the window closes.
class LoadingWindowUI : public UIWindowBase {
public:
    Handle<LoadingProcessItem> loadingProcessItem;
    Handle<RawImage> background;
    VELMORA_FIELDS(loadingProcessItem, background)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void DoAndroidBack() override {}

protected:
    void OnUpdate() override;

private:
    void Finished();

    LoadingWindowUIData data;
    bool started = false;
};

} // namespace Velmora
