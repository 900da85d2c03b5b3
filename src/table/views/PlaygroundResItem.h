#pragma once

#include <vector>

#include "data/config/ConfigRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "framework/EventManager.h"

namespace Velmora {

class BasePlayCtrl;
class PlaygroundLayer;

/// The table's own pictures: the placeholders over the four foundations and the stock, shown opaque unless the
/// background brings its own, and faded with the table. It counts the pictures that have arrived since the last
/// background change, wrapping once all of them are in.
class PlaygroundResItem : public Component, public IEventObserver {
public:
    void Init(BasePlayCtrl* playCtrl, PlaygroundLayer* playgroundLayer);
    void InitRes(const BackgroundSourceConfig& backgroundConfig);
    void FadeAllSprite(bool isFadeIn, bool withAni);
    /// One more picture in; back to 0 once every foundation picture and the stock's have come.
    void OnResLoadAsyncFinished();
    void UpdateRes();
    int LoadResAsyncCount() const { return loadResAsyncCount; }

    std::vector<Handle<Graphic>> finalResImages;
    Handle<Graphic> resetResImage;
    VELMORA_FIELDS(finalResImages, resetResImage)

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<Graphic*> Images() const;
    /// A new table background: the count starts again once the table has had time to fade.
    Routine ChangeBg();

    BasePlayCtrl* playCtrl = nullptr;
    Handle<PlaygroundLayer> playgroundLayer;
    int loadResAsyncCount = 0;
    bool listening = false;
    RoutineHandle changing;
};

} // namespace Velmora
