/*
 * Captures a subtree's draw commands into an off-screen picture and shows that picture as a single
 * quad for as long as the commands stay the same. Begin points the draw list at the picture, the
 * subtree's graphics are then added, and End closes the target and compares a snapshot of the list
 * with the held one. End may run only after Begin answered true, since it pops the target and
 * reads the picture.
 */
#include "engine/ui/StillLayers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Cameras.h"
#include "engine/render/Screen.h"

namespace Velmora {

// Bytes are compared, so equal floats such as 0 and -0 count as a difference, which costs only one
// redraw.
bool StillLayers::Drawn::operator==(const Drawn& other) const {
    return vertices.size() == other.vertices.size() && indices == other.indices && batches == other.batches &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0);
}

StillLayers::Drawn StillLayers::Capture(const DrawList& list) {
    Drawn drawn{list.Vertices(), list.Indices(), {}};
    for (const DrawList::Batch& batch : list.Batches()) {
        drawn.batches.push_back(batch.texture ? batch.texture->Serial() : 0);
        drawn.batches.push_back(reinterpret_cast<std::uintptr_t>(batch.material));
        drawn.batches.push_back(batch.material ? batch.material->Version() : 0);
        // Both halves share one entry: first index 6 with 12 indices gives 6 in the upper 32 bits
        // and 12 in the lower.
        drawn.batches.push_back(static_cast<std::uint64_t>(batch.firstIndex) << 32 | batch.indexCount);
        drawn.batches.push_back(static_cast<std::uint64_t>(batch.maskDepth) << 8 | batch.writesMask << 1 |
                                static_cast<std::uint64_t>(batch.popsMask));
        if (batch.scissor) {
            for (const float edge :
                 {batch.scissor->min.x, batch.scissor->min.y, batch.scissor->max.x, batch.scissor->max.y}) {
                std::uint32_t bits = 0;
                std::memcpy(&bits, &edge, sizeof bits);
                drawn.batches.push_back(bits);
            }
        }
    }
    return drawn;
}

bool StillLayers::Begin(DrawList& list, const Camera& camera, bool masked) {
    if (masked || !list.Batches().empty() || camera.clear != CameraClear::Color || camera.clearColor.a < 1) {
        return false;
    }
    Vec2Int size;
    if (camera.target) {
        size = {camera.target->Width(), camera.target->Height()};
    } else {
        const Vec2 pixels = Screen::Viewport().Size();
        size = {std::max(1, static_cast<int>(std::lround(pixels.x))),
                std::max(1, static_cast<int>(std::lround(pixels.y)))};
    }
    if (!picture || picture->Width() != size.x || picture->Height() != size.y) {
        picture = Texture::Blank(size.x, size.y, {.mipmaps = false});
        // Cleared to the camera's opaque colour, it has no clear pixel whatever is drawn over it.
        picture->SetOpaque(true);
        // A new picture holds nothing yet, so an equal snapshot must not pass for a finished
        // drawing.
        asked = false;
    }
    list.PushTarget(picture, camera.clearColor);
    return true;
}

void StillLayers::End(DrawList& list, const Camera& camera) {
    list.PopTarget();
    Drawn drawn = Capture(list);
    // If the count was 4 when asked, the commands are kept until the renderer has raised it to 5.
    if (asked && picture->TimesDrawnInto() > askedAt && drawn == held) {
        // Begin accepted only a list without batches, so clearing it loses no other drawing.
        list.Clear();
    } else {
        held = std::move(drawn);
        askedAt = picture->TimesDrawnInto();
        asked = true;
    }
    list.AddQuad({}, Cameras::View(camera), {{0, 0}, {1, 1}}, Color::White(), picture.get());
}

VELMORA_COMPONENT(StillLayers);

} // namespace Velmora
