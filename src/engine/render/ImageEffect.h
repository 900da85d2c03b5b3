#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Camera;

/// A pass over a camera's whole picture, on the camera's node. While one of them has work, the camera draws into a
/// picture of its own; each enabled pass, in its order on the node, takes the picture the one before handed on and
/// gives the one to hand on, and the last is what the camera shows, stretched over its view. A pass that changes
/// nothing hands its source on.
class ImageEffect : public Component {
public:
    /// Puts what the pass needs into `list` and gives the picture to show in place of `source`.
    virtual std::shared_ptr<Texture> OnRenderImage(DrawList& list, const std::shared_ptr<Texture>& source) = 0;
    /// False while the pass would only hand its source on, so that a camera whose passes are all idle draws as
    /// it would without them.
    virtual bool HasWork() const { return true; }

    /// The enabled passes on the camera's node, in their order there.
    static std::vector<ImageEffect*> On(const Camera& camera);
    /// Starts drawing the camera's graphics into its picture, and gives that picture; null, and nothing started,
    /// when no pass has work.
    static std::shared_ptr<Texture> Begin(DrawList& list, const Camera& camera,
                                          const std::vector<ImageEffect*>& passes);
    /// Runs the passes over the picture Begin gave and shows the last one's over the camera's view.
    static void End(DrawList& list, const Camera& camera, const std::vector<ImageEffect*>& passes,
                    const std::shared_ptr<Texture>& picture);

private:
    /// The camera's picture, kept by its first pass from frame to frame.
    std::shared_ptr<Texture> picture;
};

} // namespace Velmora
