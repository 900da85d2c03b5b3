#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// Marks a subtree whose drawing seldom changes, such as the water and the far scenery behind an aquarium: it is
/// drawn once into a picture of its camera's size, and from then on that picture stands for it as one opaque quad
/// over the view, which costs one plain screen of fill where the layers cost several. The subtree is still collected
/// every frame, and drawn into the picture again whenever what it would draw differs from what the picture holds
/// (a sprite moved, recoloured or swapped, the window resized), or the picture was not drawn.
///
/// The picture takes the place of the camera's clear, so the subtree must be the first thing its camera draws, on a
/// camera that clears to an opaque colour, outside any mask; elsewhere it is drawn as it would be without this.
class StillLayers : public Component {
public:
    /// Called by the draw collector as the subtree's first graphic comes. Answers whether the subtree is drawn into
    /// the picture, and then the collector calls End after its last graphic.
    bool Begin(DrawList& list, const Camera& camera, bool masked);
    /// Ends the picture, takes its drawing out of the list again when the picture already holds it, and adds the
    /// quad that shows it.
    void End(DrawList& list, const Camera& camera);

    /// The picture, once the subtree was drawn.
    const std::shared_ptr<Texture>& Picture() const { return picture; }

private:
    struct Drawn {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        /// Per batch: its texture's serial, its material and version, and how it is drawn.
        std::vector<std::uint64_t> batches;
        bool operator==(const Drawn& other) const;
    };

    static Drawn Capture(const DrawList& list);

    std::shared_ptr<Texture> picture;
    Drawn held;
    /// The picture's TimesDrawnInto when `held` was last asked for; it holds `held` once the renderer has drawn it.
    std::uint64_t askedAt = 0;
    bool asked = false;
};

} // namespace Velmora
