#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Velmora {

class Node;
class AudioClip;

/// Where and under what a new instance is made. Without a parent and a set position, the template stands as stored.
struct InstantiationParameters {
    Vec2 position{0};
    float rotation = 0;
    Node* parent = nullptr;
    bool setPositionAndRotation = false;
};

/// The thin layer between the game and the pack: it makes instances of templates and loads assets by address, on a
/// later frame or, when asked, at once, and hands the result to a callback with the address that was asked for. It
/// keeps no cache of its own; caching and pooling are the scene-object pool's.
namespace AAResourcesManager {

inline constexpr float FAR_AWARY_DISTANCE = 2000.0f;

InstantiationParameters DefaultInstantParam();
/// The far-away parameters as the manager keeps them: never set up, so they are the defaults.
InstantiationParameters FarAwayInstantParameters();
/// Out of sight under its final parent: (0, -2000).
InstantiationParameters FarAwayInstancetParamWithParent(Node* parentLayer);

/// Null to the callback when the template cannot be made.
void InstanciateAsync(std::string_view key, Action<Node*> callBack,
                      InstantiationParameters instantiationParams = DefaultInstantParam());

/// Gives a made instance back: it is destroyed at the end of the frame. False for none.
bool ReleaseSceneObject(Node* go);

/// T is std::shared_ptr<AudioClip>, SpriteRef, or std::optional<std::string> for any other asset's bytes. With
/// `isSync` the callback runs before the call returns; otherwise never before.
template <class T>
void LoadAssetAsync(std::string_view address, Action<T, std::string> callBack, bool isSync = false);

} // namespace AAResourcesManager

} // namespace Velmora
