/*
 * Hands out template instances and loaded assets by address and runs the preload batches that fill
 * both stores ahead of need. An instance moves between two lists kept per address: a request takes
 * a parked node or has the loader make one and puts it in the active list, and recycling moves it
 * back under the pool root. A map from instance id to address, written when a copy is made, tells
 * recycling which list a node belongs to. Assets sit in a separate cache of mixed types.
 * Preloading goes through these same requests, and each completion credits the registered batches
 * by address.
 */
#include "assets/pool/AASceneObjectPool.h"

#include <algorithm>
#include <cmath>

#include "assets/AAConst.h"
#include "assets/loader/AAResourcesManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "utils/Debugger.h"

namespace Velmora {

AASceneObjectPool::State& AASceneObjectPool::Data() {
    return PerRun<State>();
}

// The root is held by handle, so one that has been destroyed reads as none and is made anew here.
// Parked nodes are its children, which is why it has to outlast a change of scene.
Node* AASceneObjectPool::AAPoolRoot() {
    State& state = Data();
    if (!state.root.Get()) {
        Node* root = Node::Create("AAPoolRoot");
        root->keepAcrossScenes = true;
        root->SetWorldPosition({10000, 10000});
        state.root = root;
    }
    return state.root.Get();
}

// Nodes destroyed while parked are left out of the answer but stay in the list; TryPopFromPool
// drops them when it reaches them.
std::vector<Node*> AASceneObjectPool::Parked(std::string_view address) {
    std::vector<Node*> parked;
    const State& state = Data();
    if (const auto found = state.inActivedPool.find(address); found != state.inActivedPool.end()) {
        for (const Handle<Node>& node : found->second) {
            if (node.Get()) {
                parked.push_back(node.Get());
            }
        }
    }
    return parked;
}

// Takes from the back of the list: with A, B and C parked in that order, C is handed out first.
// None means that nothing usable is parked and the caller has to have a copy made.
Node* AASceneObjectPool::TryPopFromPool(const std::string& address) {
    State& state = Data();
    const auto found = state.inActivedPool.find(address);
    while (found != state.inActivedPool.end() && !found->second.empty()) {
        // Copied rather than referenced, because pop_back destroys the element.
        const Handle<Node> last = found->second.back();
        found->second.pop_back();
        // One destroyed by someone else is dropped, and the next is tried.
        if (last.Get()) {
            PushActive(address, last.Get());
            return last.Get();
        }
    }
    return nullptr;
}

// Reused and new nodes both enter use through here. ActiveToInactive accepts only nodes it finds
// in this list.
void AASceneObjectPool::PushActive(const std::string& address, Node* go) {
    go->SetActive(true);
    Data().activePool[address].push_back(go);
}

namespace {

// An address is exactly 32 characters of 0-9 and a-f; upper-case digits do not count, so such a
// string is treated as a name.
bool IsAddress(std::string_view key) {
    return key.size() == 32 &&
           std::ranges::all_of(key, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::string AASceneObjectPool::TemplateAddress(std::string_view name) {
    if (IsAddress(name)) {
        return std::string(name);
    }
    std::string address = AAConst::GetUIAddress(name);
    if (address.empty() && !name.empty()) {
        // Asked only when the address table has no answer, so the table wins where both know the
        // name.
        if (const AssetEntry* entry = Assets::Find(name, AssetKind::Template)) {
            address = entry->address;
        }
    }
    return address;
}

void AASceneObjectPool::GetSceneObject(std::string_view address, Action<Node*> callBack) {
    GetSceneObject(address, std::move(callBack), nullptr);
}

void AASceneObjectPool::GetSceneObject(std::string_view address, Action<Node*> callBack,
                                       const InstantiationParameters& instantiationParams) {
    GetSceneObject(address, std::move(callBack), nullptr, instantiationParams);
}

void AASceneObjectPool::GetSceneObject(std::string_view address, Action<Node*> callBack, Action<> failed,
                                       const InstantiationParameters& instantiationParams) {
    std::string key(address);
    if (!IsAddress(key)) {
        // A template asked for by a name would be pooled apart from the same template asked for by its address.
        Debugger::LogDError("GetSceneObject takes an address, not the name " + key);
        if (std::string found = TemplateAddress(key); !found.empty()) {
            // A name that resolves to nothing stays as the key and goes on to the loader, whose
            // failure then reaches the caller.
            key = std::move(found);
        }
    }
    if (Node* reused = TryPopFromPool(key)) {
        callBack(reused);
        return;
    }
    // The copy arrives after this call has returned, so the callback captures the key and both
    // actions by value.
    AAResourcesManager::InstanciateAsync(
        key,
        [key, callBack, failed](Node* made) {
            if (!made) {
                Debugger::LogDError("template asset: " + key + " not found");
                failed();
                return;
            }
            // Both records must exist before the callback runs, since the callback may recycle the
            // node at once, as preloading does. Without the address, RecycleSceneObject would
            // refuse the node; without the active entry, ActiveToInactive would.
            Data().goAddressMap[made->InstanceId()] = key;
            PushActive(key, made);
            callBack(made);
        },
        instantiationParams);
}

void AASceneObjectPool::GetSceneObjectByKey(std::string_view keyName, Action<Node*> callBack,
                                            const InstantiationParameters& instantiationParams) {
    GetSceneObjectByKey(keyName, std::move(callBack), nullptr, instantiationParams);
}

void AASceneObjectPool::GetSceneObjectByKey(std::string_view keyName, Action<Node*> callBack, Action<> failed,
                                            const InstantiationParameters& instantiationParams) {
    const std::string address = TemplateAddress(keyName);
    if (address.empty()) {
        Debugger::LogDError("error in GetSceneObjectByKey, keyName is not is dynamic folder or it's empty. " +
                            std::string(keyName));
        // Those who must not wait for ever hear of it.
        if (failed) {
            failed();
        }
        return;
    }
    GetSceneObject(address, std::move(callBack), std::move(failed), instantiationParams);
}

// Deactivation comes before the origin check, so a node that this pool did not make is also
// switched off, then logged and left under its own parent.
void AASceneObjectPool::RecycleSceneObject(Node* go) {
    if (!go) {
        return;
    }
    go->SetActive(false);
    const State& state = Data();
    const auto found = state.goAddressMap.find(go->InstanceId());
    if (found == state.goAddressMap.end()) {
        Debugger::LogDError("error in RecycleSceneObject, sceneObject that isn't came from AASceneobjectPool can not "
                            "be recyle");
        return;
    }
    ActiveToInactive(found->second, go);
}

void AASceneObjectPool::ActiveToInactive(const std::string& address, Node* go) {
    State& state = Data();
    const auto list = state.activePool.find(address);
    const auto at =
        list == state.activePool.end()
            ? std::vector<Handle<Node>>::iterator()
            : std::ranges::find_if(list->second, [go](const Handle<Node>& each) { return each.Get() == go; });
    // A node recycled twice ends here: the first call took it off the active list, so the second
    // only warns. This keeps a node from being parked twice and later handed to two users.
    if (list == state.activePool.end() || at == list->second.end()) {
        Debugger::LogDWarning("not from this pool");
        return;
    }
    list->second.erase(at);
    PushInActive(address, go);
}

void AASceneObjectPool::PushInActive(const std::string& address, Node* go) {
    // The node keeps its local pose, so the root's distant position carries it out of sight, and a
    // reused node still has the local position it was recycled with.
    go->SetParent(AAPoolRoot(), Keep::LocalPose);
    Data().inActivedPool[address].push_back(go);
}

template <class T>
void AASceneObjectPool::GetObjectByAddress(std::string_view address, Action<T, std::string> callBack, bool withCache,
                                           bool isSync) {
    const std::string key(address);
    State& state = Data();
    // The cache is consulted whatever withCache says; that flag only decides whether a fresh load
    // is stored.
    if (const auto cached = state.assetsPool.find(key); cached != state.assetsPool.end()) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, and the
        // caller then receives an empty T.
        const T* asset = std::any_cast<T>(&cached->second);
        callBack(asset ? *asset : T{}, key);
        return;
    }
    AAResourcesManager::LoadAssetAsync<T>(
        key,
        [callBack, withCache](T asset, std::string at) {
            if (withCache) {
                // A failed load is cached too, as none.
                Data().assetsPool.emplace(at, asset);
            }
            callBack(std::move(asset), at);
        },
        isSync);
}

template <class T>
void AASceneObjectPool::GetObjectByKey(std::string_view keyName, Action<T, std::string> callBack, bool withCache,
                                       bool isSync) {
    // Only the address table is asked here, without the catalogue fallback of TemplateAddress. An
    // unknown name is logged and the callback does not run.
    const std::string address = AAConst::GetUIAddress(keyName);
    if (address.empty()) {
        Debugger::LogDError("error in GetObjectByKey, keyName is not is dynamic folder or it's empty. " +
                            std::string(keyName));
        return;
    }
    GetObjectByAddress<T>(address, std::move(callBack), withCache, isSync);
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here; a new asset type needs its own line below.
#define VELMORA_POOL_ASSET(T)                                                                                          \
    template void AASceneObjectPool::GetObjectByAddress<T>(std::string_view, Action<T, std::string>, bool, bool);      \
    template void AASceneObjectPool::GetObjectByKey<T>(std::string_view, Action<T, std::string>, bool, bool);
VELMORA_POOL_ASSET(std::shared_ptr<AudioClip>)
VELMORA_POOL_ASSET(SpriteRef)
VELMORA_POOL_ASSET(std::optional<std::string>)
#undef VELMORA_POOL_ASSET

std::set<std::string, std::less<>>
AASceneObjectPool::ForgetUnshownSprites(const std::function<bool(std::string_view atlasFile)>& inAtlas) {
    // Held by this cache and the pack's own, and by nothing that shows it.
    constexpr long kCachesOnly = 2;
    std::set<std::string, std::less<>> files;
    std::erase_if(Data().assetsPool, [&](const auto& entry) {
        const SpriteRef* sprite = std::any_cast<SpriteRef>(&entry.second);
        // Entries of other types and failed loads stay cached. A sprite held by the two caches
        // alone counts 2 and may go; one more holder makes it 3 and keeps it.
        if (!sprite || !*sprite || sprite->use_count() > kCachesOnly) {
            return false;
        }
        std::string file = Assets::AtlasFileOf(**sprite);
        if (file.empty() || !inAtlas(file)) {
            return false;
        }
        files.insert(std::move(file));
        return true;
    });
    return files;
}

bool AASceneObjectPool::CheckObjectPreloadByAddress(std::string_view address) {
    // True also for a load that failed and was cached as none. Parked template instances are not
    // looked at.
    return Data().assetsPool.contains(address);
}

bool AASceneObjectPool::CheckObjectPreloadByKey(std::string_view keyName) {
    return CheckObjectPreloadByAddress(AAConst::GetUIAddress(keyName));
}

void PreloadInfo::FinishOne() {
    // The guard makes surplus completions harmless: with a count of 2, the second call runs the
    // callback and a third changes nothing.
    if (readyCount >= count) {
        return;
    }
    ++readyCount;
    if (readyCount == count) {
        callBack();
    }
}

float PreloadStep::GetProgress() const {
    // An empty list would divide zero by zero; answering 0 also means that an empty batch does not
    // count as finished.
    if (preloadList.empty()) {
        return 0;
    }
    // Whole items are counted, not copies: of four items with one complete and another at 3 of 5
    // copies, progress is 0.25.
    const auto ready = std::ranges::count_if(preloadList, [](const PreloadInfo& item) { return item.IsFinished(); });
    return static_cast<float>(ready) / static_cast<float>(preloadList.size());
}

bool PreloadStep::IsFinished() const {
    const float progress = GetProgress();
    // Compares with 1 within a millionth; 999 of 1000 items give 0.999, which is still unfinished.
    return std::abs(1 - progress) < std::max(std::abs(progress), 1.0f) * 0.000001f;
}

bool AASceneObjectPool::IsPreloading(PreloadType type) {
    return Data().preloadInfo.contains(type);
}

void AASceneObjectPool::PreloadSomething(std::shared_ptr<PreloadStep> step) {
    State& state = Data();
    if (!step || step->preloadList.empty() || state.preloadInfo.contains(step->type)) {
        return;
    }
    // Registered before the first request, because a cached asset completes inside the loop below
    // and is credited only to batches found in this map.
    state.preloadInfo[step->type] = step;
    // The list is copied first: a completion may arrive before the loop ends, and it changes the items.
    std::vector<std::pair<std::string, std::pair<int, PreloadObjectType>>> requests;
    for (const PreloadInfo& item : step->preloadList) {
        requests.push_back({item.address, {item.count, item.objectType}});
    }
    for (size_t index = 0; index < requests.size(); ++index) {
        // Named copies rather than a structured binding: lambdas below capture the address.
        const std::string& address = requests[index].first;
        const auto [count, objectType] = requests[index].second;
        if (address.empty()) {
            Debugger::LogDError("error in PreloadSomthing. item.key is not exist. " + address);
            // Counted as ready, so that its batch can finish.
            PreloadInfo& item = step->preloadList[index];
            while (!item.IsFinished()) {
                item.FinishOne();
            }
            // Needed when the item without an address was the last one outstanding, for instance
            // after cached assets completed the others; no later completion would end the batch.
            // It is removed before its callback, so the callback may start another batch of the
            // same type.
            if (step->IsFinished() && state.preloadInfo[step->type] == step) {
                state.preloadInfo.erase(step->type);
                step->callback();
            }
            continue;
        }
        // With nothing parked, a count of 3 makes three copies, as new ones arrive after all three
        // requests are out. A parked node is handed over and recycled within the call, so the same
        // node can answer each request.
        for (int copy = 0; copy < count; ++copy) {
            switch (objectType) {
            case PreloadObjectType::SceneObject:
                GetSceneObject(
                    address,
                    [address](Node* go) {
                        // Parked before the credit, so the node is already available when the
                        // batch's callback runs.
                        RecycleSceneObject(go);
                        PreloadFinishedByAddress(address);
                    },
                    [address] { PreloadFinishedByAddress(address); }, AAResourcesManager::FarAwayInstantParameters());
                break;
            case PreloadObjectType::Sprite:
                // The asset itself is ignored, so a load that delivers none is credited like a
                // good one and does not hold up the batch.
                GetObjectByAddress<SpriteRef>(address, [](SpriteRef, std::string at) { PreloadFinishedByAddress(at); });
                break;
            case PreloadObjectType::Audio:
                GetObjectByAddress<std::shared_ptr<AudioClip>>(
                    address, [](std::shared_ptr<AudioClip>, std::string at) { PreloadFinishedByAddress(at); });
                break;
            case PreloadObjectType::Other:
                GetObjectByAddress<std::optional<std::string>>(
                    address, [](std::optional<std::string>, std::string at) { PreloadFinishedByAddress(at); });
                break;
            }
        }
    }
}

void AASceneObjectPool::PreloadFinishedByAddress(const std::string& address) {
    // Every registered batch that lists the address is credited, each item at most up to its count.
    const std::map<PreloadType, std::shared_ptr<PreloadStep>> steps = Data().preloadInfo;
    // Iterates over a copy of the map, since finishing a batch erases its entry and its callback
    // may register a new one; the copied pointers also keep each step alive meanwhile.
    for (const auto& [type, step] : steps) {
        // A batch of no type is never credited, and never finishes.
        if (type == PreloadType::None) {
            continue;
        }
        bool listed = false;
        // The search does not stop at the first match: an address listed twice in a batch has both
        // items credited by one arrival.
        for (PreloadInfo& item : step->preloadList) {
            if (item.address == address) {
                item.FinishOne();
                listed = true;
            }
        }
        if (listed && step->IsFinished()) {
            Data().preloadInfo.erase(type);
            step->callback();
        }
    }
}

void AASceneObjectPool::RecycleAllChildren(Node* parentNode) {
    if (!parentNode) {
        return;
    }
    // A copy of the child list, because recycling moves children to the pool root during the loop.
    // Going backwards, children A, B, C of one template are parked as C, B, A, so the next
    // requests get A first again.
    const std::vector<Node*> children = parentNode->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        RecycleSceneObject(*child);
    }
}

} // namespace Velmora
