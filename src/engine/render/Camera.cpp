/*
 * Keeps the run's enabled cameras in a list and converts between pixels, layout units and each
 * camera's world. Both conversions and `View` share the scale from `UnitsPerLayoutUnit`, so they
 * agree.
 */
#include "engine/render/Camera.h"

#include "engine/core/PerRun.h"
#include "engine/render/Cameras.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace Velmora {
namespace {

struct CameraRegistry {
    std::vector<Camera*> enabled;
    Handle<Camera> main;
};

} // namespace

Camera& Camera::Main() {
    CameraRegistry& registry = PerRun<CameraRegistry>();
    if (!registry.main) {
        Node* node = Node::Create("UI Camera");
        node->keepAcrossScenes = true;
        registry.main = node->AddComponent<Camera>();
    }
    return *registry.main;
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return GetNode().WorldPosition() + Screen::PixelToLayout(pixel) * Cameras::UnitsPerLayoutUnit(*this);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return Screen::LayoutToPixel((world - GetNode().WorldPosition()) / Cameras::UnitsPerLayoutUnit(*this));
}

void Camera::OnEnable() {
    PerRun<CameraRegistry>().enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerRun<CameraRegistry>().enabled, this);
}

namespace Cameras {

// A `halfHeight` of half the design height gives 1, and a tenth of that gives 0.1. Zero or less
// falls back to 1, which keeps `WorldToScreen` from dividing by zero.
float UnitsPerLayoutUnit(const Camera& camera) {
    return camera.halfHeight > 0 ? camera.halfHeight / (kDesignHeight / 2) : 1;
}

Rect View(const Camera& camera) {
    const Vec2 reach = Screen::LayoutSize() * 0.5f * UnitsPerLayoutUnit(camera);
    const Vec2 centre = camera.GetNode().WorldPosition();
    return {centre - reach, centre + reach};
}

std::vector<Camera*> InDrawingOrder() {
    // Called for its side effect: the UI camera must exist before the list is copied.
    Camera::Main();
    std::vector<Camera*> cameras = PerRun<CameraRegistry>().enabled;
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

} // namespace Cameras

VELMORA_COMPONENT(Camera);

} // namespace Velmora
