#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/loader/AAResourcesManager.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace Velmora {

class Node;
class AudioClip;

VELMORA_ENUM(PreloadType, None = 0, InLoading = 1, InGame = 2, Home = 3);
enum class PreloadObjectType { SceneObject, Sprite, Audio, Other };

/// One item of a preload batch: `count` copies of a template, or one asset.
struct PreloadInfo {
    std::string address;
    int count = 1;
    /// Once, when `readyCount` reaches `count`.
    Action<> callBack;
    int readyCount = 0;
    PreloadObjectType objectType = PreloadObjectType::SceneObject;

    bool IsFinished() const { return readyCount == count; }
    /// Never beyond `count`.
    void FinishOne();
    void SetObjectType(PreloadObjectType objType) { objectType = objType; }
};

/// A batch loaded ahead of need; its progress is what the loading bar shows.
struct PreloadStep {
    PreloadType type = PreloadType::None;
    std::vector<PreloadInfo> preloadList;
    Action<> callback;

    float GetProgress() const;
    bool IsFinished() const;
};

/// Where the game gets instances of templates by address, and hands them back: a recycled instance is deactivated
/// and parked under "AAPoolRoot", far out of sight, and the next request for its address reuses the last one parked
/// before a new copy is made. A reuse calls back before the request returns; a new copy calls back on a later frame.
class AASceneObjectPool {
public:
    /// Made on first use, kept across scenes, at (10000, 10000).
    static Node* AAPoolRoot();

    /// The address of a template's name: the address table's, or, in a program without the table, the mounted
    /// catalogue's. An address answers itself; "" for an unknown name.
    static std::string TemplateAddress(std::string_view name);

    /// A new copy is made with the loader's parameters (the template as stored unless given); a reused one comes back
    /// under the pool root as it was parked, whatever the parameters.
    static void GetSceneObject(std::string_view address, Action<Node*> callBack);
    static void GetSceneObject(std::string_view address, Action<Node*> callBack,
                               const InstantiationParameters& instantiationParams);
    /// With `failed` called, on a later frame, when the template cannot be made, for those that must not wait for ever.
    static void GetSceneObject(std::string_view address, Action<Node*> callBack, Action<> failed,
                               const InstantiationParameters& instantiationParams = {});
    /// By name through the address table; an unknown name is logged and nothing is delivered, and `failed`, when
    /// given, is called at once.
    static void GetSceneObjectByKey(std::string_view keyName, Action<Node*> callBack,
                                    const InstantiationParameters& instantiationParams = {});
    static void GetSceneObjectByKey(std::string_view keyName, Action<Node*> callBack, Action<> failed,
                                    const InstantiationParameters& instantiationParams = {});
    static void RecycleSceneObject(Node* go);
    /// From the last child to the first.
    static void RecycleAllChildren(Node* parentNode);

    /// A loaded asset, served from the cache when it is there. T is std::shared_ptr<AudioClip>, SpriteRef or, for any
    /// other asset, its text as std::optional<std::string>; a cached asset of another type is delivered as none.
    /// With `isSync` the callback runs before the call returns; otherwise on a later frame, unless cached.
    template <class T>
    static void GetObjectByAddress(std::string_view address, Action<T, std::string> callBack, bool withCache = true,
                                   bool isSync = false);
    template <class T>
    static void GetObjectByKey(std::string_view keyName, Action<T, std::string> callBack, bool withCache = true,
                               bool isSync = false);
    /// Lets the cache forget the sprites of the atlases whose files `inAtlas` picks that nothing but the caches
    /// holds, so that those atlases can go; asked for again, they load afresh. Answers the atlases' files.
    static std::set<std::string, std::less<>>
    ForgetUnshownSprites(const std::function<bool(std::string_view atlasFile)>& inAtlas);
    static bool CheckObjectPreloadByAddress(std::string_view address);
    static bool CheckObjectPreloadByKey(std::string_view keyName);

    /// Starts a batch unless one of its type is under way or it is empty. An item whose address is empty, or whose
    /// template cannot be made, is logged and counts as ready, so the batch always finishes.
    static void PreloadSomething(std::shared_ptr<PreloadStep> step);
    static bool IsPreloading(PreloadType type);

    /// Instances parked for the address, first parked first.
    static std::vector<Node*> Parked(std::string_view address);

private:
    struct State {
        std::map<std::string, std::vector<Handle<Node>>, std::less<>> inActivedPool;
        std::map<std::string, std::vector<Handle<Node>>, std::less<>> activePool;
        std::map<ObjectId, std::string> goAddressMap;
        std::map<std::string, std::any, std::less<>> assetsPool;
        std::map<PreloadType, std::shared_ptr<PreloadStep>> preloadInfo;
        Handle<Node> root;
    };
    static void PreloadFinishedByAddress(const std::string& address);
    static State& Data();
    static Node* TryPopFromPool(const std::string& address);
    static void PushActive(const std::string& address, Node* go);
    static void ActiveToInactive(const std::string& address, Node* go);
    static void PushInActive(const std::string& address, Node* go);
};

} // namespace Velmora
