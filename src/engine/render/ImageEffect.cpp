/*
 * Passes a camera's picture through the effects on its node before it is shown. `On` gathers the
 * active passes, `Begin` redirects drawing into a texture, and `End` restores the target, runs the
 * passes and draws the result over the camera's view. A null from `Begin` means no target was
 * pushed, so `End` must not follow it.
 */
#include "engine/render/ImageEffect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Cameras.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace Velmora {

std::vector<ImageEffect*> ImageEffect::On(const Camera& camera) {
    std::vector<ImageEffect*> passes = camera.GetNode().GetComponents<ImageEffect>();
    std::erase_if(passes, [](const ImageEffect* pass) { return !pass->IsActiveAndEnabled(); });
    return passes;
}

std::shared_ptr<Texture> ImageEffect::Begin(DrawList& list, const Camera& camera,
                                            const std::vector<ImageEffect*>& passes) {
    // Also true for an empty list, so `passes.front()` below has an element.
    if (std::ranges::none_of(passes, [](const ImageEffect* pass) { return pass->HasWork(); })) {
        return nullptr;
    }
    // The picture has the size of what the camera draws on: its target, or the screen's drawn area.
    Vec2Int size = camera.target ? Vec2Int(camera.target->Width(), camera.target->Height())
                                 : Vec2Int(glm::round(Screen::Viewport().Size()));
    size = glm::max(size, Vec2Int(1));
    // A reference, so a new texture is stored in the first pass and reused until the size changes.
    std::shared_ptr<Texture>& picture = passes.front()->picture;
    if (!picture || picture->Width() != size.x || picture->Height() != size.y) {
        picture = Texture::Blank(size.x, size.y, {.mipmaps = false});
    }
    list.PushTarget(picture, camera.clear == CameraClear::Color ? camera.clearColor : Color::Clear());
    return picture;
}

void ImageEffect::End(DrawList& list, const Camera& camera, const std::vector<ImageEffect*>& passes,
                      const std::shared_ptr<Texture>& picture) {
    list.PopTarget();
    std::shared_ptr<Texture> shown = picture;
    for (ImageEffect* pass : passes) {
        RunGuarded([&] {
            // A pass that returns null is skipped: the next one receives the same picture it was
            // given.
            if (std::shared_ptr<Texture> next = pass->OnRenderImage(list, shown)) {
                shown = std::move(next);
            }
        });
    }
    list.AddQuad({}, Cameras::View(camera), {{0, 0}, {1, 1}}, Color::White(), shown.get());
}

} // namespace Velmora
