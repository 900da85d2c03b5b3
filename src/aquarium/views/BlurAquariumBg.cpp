/*
 * Stretches a picture over its parent and asks the pool for the current aquarium's background each
 * time it is enabled. The sprite arrives through a callback, and without a game, a row or a
 * picture name the old image stays.
 */
#include "aquarium/views/BlurAquariumBg.h"

#include <fmt/format.h>

#include "aquarium/logic/AquariumController.h"
#include "assets/pool/AASceneObjectPool.h"
#include "play/GameCtrl.h"
#include "utils/Debugger.h"

namespace Velmora {

void BlurAquariumBg::OnEnable() {
    if (!image) {
        image = GetNode().GetOrAddComponent<SpriteImage>();
    }
    SimpleAdaptScreen();
    const GameCtrl* game = GameCtrl::Instance();
    const AquariumsConfig* row = game && game->Aquarium() ? game->Aquarium()->GetCurrentAquariumConfig() : nullptr;
    if (row && !row->AquariumsBg.empty()) {
        AASceneObjectPool::GetObjectByKey<SpriteRef>(
            row->AquariumsBg, {this, [this](SpriteRef sprite, const std::string&) { SetImage(sprite); }});
    }
}

void BlurAquariumBg::SimpleAdaptScreen() {
    Node& node = GetNode();
    // The offsets add to the parent's size: a parent of 1000 by 2000 gives about 1112.4 by 2200,
    // with the bottom edges level.
    node.SetAnchors({0, 0}, {1, 1});
    node.SetPivot({0.5f, 0});
    node.SetOffsets({-kSideOverhang, 0}, {kSideOverhang, kTopOverhang});
}

void BlurAquariumBg::PrintOffset() const {
    const Node& node = GetNode();
    const Vec2 min = node.OffsetMin();
    const Vec2 max = node.OffsetMax();
    Debugger::LogD(fmt::format("({}, {}),({}, {})", min.x, min.y, max.x, max.y));
}

void BlurAquariumBg::SetImage(const SpriteRef& sprite) {
    // A null sprite changes nothing, so a failed load keeps the former picture.
    if (image && sprite) {
        image->sprite = sprite;
        image->color = Color::White();
    }
}

VELMORA_COMPONENT(BlurAquariumBg);

} // namespace Velmora
