#include "assets/pool/AASceneObjectPool.h"

#include <algorithm>

#include "assets/AAConst.h"
#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "utils/Debugger.h"

namespace Velmora {

AASceneObjectPool::State& AASceneObjectPool::Data() {
    return PerRun<State>();
}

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

Node* AASceneObjectPool::TryPopFromPool(const std::string& address) {
    State& state = Data();
    const auto found = state.inActivedPool.find(address);
    while (found != state.inActivedPool.end() && !found->second.empty()) {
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

void AASceneObjectPool::PushActive(const std::string& address, Node* go) {
    go->SetActive(true);
    Data().activePool[address].push_back(go);
}

void AASceneObjectPool::GetSceneObject(std::string_view address, Action<Node*> callBack) {
    const std::string key(address);
    if (Node* reused = TryPopFromPool(key)) {
        callBack(reused);
        return;
    }
    Assets::InstantiateLater(address, nullptr, [key, callBack](Node* made) {
        if (!made) {
            Debugger::LogDError("template asset: " + key + " not found");
            return;
        }
        Data().goAddressMap[made->InstanceId()] = key;
        PushActive(key, made);
        callBack(made);
    });
}

void AASceneObjectPool::GetSceneObjectByKey(std::string_view keyName, Action<Node*> callBack) {
    const std::string address = AAConst::GetUIAddress(keyName);
    if (address.empty()) {
        Debugger::LogDError("error in GetSceneObjectByKey, keyName is not is dynamic folder or it's empty. " +
                            std::string(keyName));
        return;
    }
    GetSceneObject(address, std::move(callBack));
}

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
    if (list == state.activePool.end() || at == list->second.end()) {
        Debugger::LogDWarning("not from this pool");
        return;
    }
    list->second.erase(at);
    PushInActive(address, go);
}

void AASceneObjectPool::PushInActive(const std::string& address, Node* go) {
    go->SetParent(AAPoolRoot(), Keep::LocalPose);
    Data().inActivedPool[address].push_back(go);
}

void AASceneObjectPool::RecycleAllChildren(Node* parentNode) {
    if (!parentNode) {
        return;
    }
    const std::vector<Node*> children = parentNode->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        RecycleSceneObject(*child);
    }
}

} // namespace Velmora
