#pragma once

#include <vector>

#include "data/config/ConfigRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

/// The table's own pictures: the placeholders over the four foundations and the stock, shown opaque unless the
/// background brings its own, and faded with the table.
class PlaygroundResItem : public Component {
public:
    void InitRes(const BackgroundSourceConfig& backgroundConfig);
    void FadeAllSprite(bool isFadeIn, bool withAni);

    std::vector<Handle<Graphic>> finalResImages;
    Handle<Graphic> resetResImage;
    VELMORA_FIELDS(finalResImages, resetResImage)

private:
    std::vector<Graphic*> Images() const;
};

} // namespace Velmora
