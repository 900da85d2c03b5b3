/*
 * Passes requests for instances and assets on to Assets and fits the answers to what callers
 * expect. InstanciateAsync asks for the node without a parent, then attaches and places it once it
 * is made. LoadAssetAsync goes by the asset type: LoadNow answers within the call, LoadLater
 * through a callback. Nothing is stored here between calls; what a pending request needs travels
 * in its lambda.
 */
#include "assets/loader/AAResourcesManager.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace Velmora {

InstantiationParameters AAResourcesManager::DefaultInstantParam() {
    return {};
}

InstantiationParameters AAResourcesManager::FarAwayInstantParameters() {
    return {};
}

bool AAResourcesManager::ReleaseSceneObject(Node* go) {
    if (go == nullptr) {
        return false;
    }
    go->Destroy();
    return true;
}

InstantiationParameters AAResourcesManager::FarAwayInstancetParamWithParent(Node* parentLayer) {
    // The flag has to be set, or InstanciateAsync would ignore the position.
    return {.position = {0, -FAR_AWARY_DISTANCE}, .parent = parentLayer, .setPositionAndRotation = true};
}

void AAResourcesManager::InstanciateAsync(std::string_view key, Action<Node*> callBack,
                                          InstantiationParameters instantiationParams) {
    // The parent may be destroyed before the node is made, so the lambda asks this handle and not
    // the raw pointer in the parameters.
    Handle<Node> parent = instantiationParams.parent;
    const bool hadParent = instantiationParams.parent != nullptr;
    Assets::InstantiateLater(key, nullptr, [callBack, instantiationParams, parent, hadParent](Node* made) {
        if (made) {
            // With the parent gone, the node is still placed and handed over, only unattached.
            if (hadParent && parent.Get()) {
                made->SetParent(parent.Get());
            }
            if (instantiationParams.setPositionAndRotation) {
                made->SetLocalPosition(instantiationParams.position);
                made->SetRotation(instantiationParams.rotation);
            }
        }
        callBack(made);
    });
}

namespace {

// The general form has no body, so a type without a specialization below does not build.
template <class T>
T LoadNow(const std::string& address);
template <>
std::shared_ptr<AudioClip> LoadNow(const std::string& address) {
    return Assets::Audio(address);
}
template <>
SpriteRef LoadNow(const std::string& address) {
    return Assets::Sprite(address);
}
template <>
std::optional<std::string> LoadNow(const std::string& address) {
    return Assets::Text(address);
}

void LoadLater(const std::string& address, Action<std::shared_ptr<AudioClip>> done) {
    Assets::LoadAudio(address, std::move(done));
}
void LoadLater(const std::string& address, Action<SpriteRef> done) {
    Assets::LoadSprite(address, std::move(done));
}
void LoadLater(const std::string& address, Action<std::optional<std::string>> done) {
    Assets::LoadText(address, std::move(done));
}

} // namespace

template <class T>
void AAResourcesManager::LoadAssetAsync(std::string_view address, Action<T, std::string> callBack, bool isSync) {
    // An owned copy, because the caller's view may end before a later load does.
    const std::string key(address);
    if (isSync) {
        callBack(LoadNow<T>(key), key);
        return;
    }
    // The explicit Action<T> selects the LoadLater overload.
    LoadLater(key, Action<T>([key, callBack](T asset) { callBack(std::move(asset), key); }));
}

// The template's body is visible only here, so other files depend on these instantiations. A
// further type needs a LoadNow, a LoadLater and an instantiation.
template void
AAResourcesManager::LoadAssetAsync<std::shared_ptr<AudioClip>>(std::string_view,
                                                               Action<std::shared_ptr<AudioClip>, std::string>, bool);
template void AAResourcesManager::LoadAssetAsync<SpriteRef>(std::string_view, Action<SpriteRef, std::string>, bool);
template void
AAResourcesManager::LoadAssetAsync<std::optional<std::string>>(std::string_view,
                                                               Action<std::optional<std::string>, std::string>, bool);

} // namespace Velmora
