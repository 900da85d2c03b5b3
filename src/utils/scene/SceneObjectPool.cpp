/*
 * Keeps finished scene nodes for reuse, grouped by the template path they were made from. GetObj
 * takes a parked node or makes a new one and notes its path in activeDic; Recycle looks that path
 * up again and parks the node, switched off, under a root that outlives scenes. enterInfoLs lists
 * the parked nodes in the order they came in, and Check uses it to hold their number down to MAX.
 * Preloading only queues a path, and UpdateResourceLoad has to be called repeatedly to fill the
 * pool from that queue.
 */
#include "utils/scene/SceneObjectPool.h"

#include <algorithm>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "utils/Debugger.h"

namespace Velmora {

SceneObjectPool::State& SceneObjectPool::Data() {
    return PerRun<State>();
}

Node* SceneObjectPool::PoolRoot() {
    return CreateRoot();
}

Node* SceneObjectPool::CreateRoot() {
    State& state = Data();
    // The handle is asked each time, so a root that has been destroyed is replaced on the next
    // use.
    if (!state.poolRoot.Get()) {
        Node* root = Node::Create("PoolRoot");
        root->keepAcrossScenes = true;
        state.poolRoot = root;
    }
    return state.poolRoot.Get();
}

size_t SceneObjectPool::ParkedCount(std::string_view path) {
    const State& state = Data();
    const auto found = state.inactiveDic.find(path);
    return found == state.inactiveDic.end() ? 0 : found->second.size();
}

size_t SceneObjectPool::RecordCount() {
    return Data().enterInfoLs.size();
}

bool SceneObjectPool::IsParked(Node* sceneObject) {
    for (const auto& [path, list] : Data().inactiveDic) {
        if (std::ranges::any_of(list, [sceneObject](const Handle<Node>& each) { return each.Get() == sceneObject; })) {
            return true;
        }
    }
    return false;
}

// Hands out the node that has been parked longest and drops handles whose node no longer exists.
// Its record goes as well, which keeps enterInfoLs in step with inactiveDic.
Node* SceneObjectPool::PopPool(const std::string& path) {
    State& state = Data();
    const auto found = state.inactiveDic.find(path);
    if (found == state.inactiveDic.end()) {
        return nullptr;
    }
    std::vector<Handle<Node>>& list = found->second;
    while (!list.empty()) {
        Node* node = list.front().Get();
        list.erase(list.begin());
        if (node) {
            node->SetActive(true);
            node->SetParent(nullptr, Keep::WorldPose);
            DeleteRecordEntry(node);
            return node;
        }
    }
    return nullptr;
}

void SceneObjectPool::DeleteRecordEntry(Node* sceneObject) {
    std::vector<SceneObjectInfo>& records = Data().enterInfoLs;
    // Going backwards keeps the remaining indexes valid after an erase. Records of vanished nodes
    // met on the way are removed too, up to the one that is looked for.
    for (size_t i = records.size(); i-- > 0;) {
        Node* node = records[i].sceneobject.Get();
        if (!node) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (node == sceneObject) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

Node* SceneObjectPool::GetObj(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    State& state = Data();
    const std::string key(path);
    Node* node = PopPool(key);
    if (!node) {
        const auto known = state.templateDictionary.find(key);
        // The dictionary also remembers failures: a path that could not be instantiated is stored
        // as false and not tried again here.
        if (known != state.templateDictionary.end() && !known->second) {
            return nullptr;
        }
        node = Assets::Instantiate(key);
        state.templateDictionary[key] = node != nullptr;
        if (!node) {
            return nullptr;
        }
    }
    PushActivePool(node, key);
    return node;
}

void SceneObjectPool::PushActivePool(Node* sceneObject, const std::string& path) {
    Data().activeDic.emplace(sceneObject->InstanceId(), path);
}

// Returns an empty path for a node that GetObj did not hand out, or that has already come back.
std::string SceneObjectPool::PopActivePool(Node* sceneObject) {
    State& state = Data();
    const auto active = state.activeDic.find(sceneObject->InstanceId());
    if (active == state.activeDic.end()) {
        return {};
    }
    std::string path = std::move(active->second);
    state.activeDic.erase(active);
    return path;
}

void SceneObjectPool::PushPool(Node* sceneObject, const std::string& path) {
    Data().inactiveDic[path].push_back(sceneObject);
    sceneObject->SetActive(false);
    sceneObject->SetParent(CreateRoot(), Keep::WorldPose);
    RecordEntry(sceneObject, path);
}

void SceneObjectPool::RecordEntry(Node* sceneObject, const std::string& path) {
    Data().enterInfoLs.push_back({sceneObject, path});
}

// Each pass takes at least one record away, either inside PopPool or in the other branch, so the
// loop ends. The other branch clears records that no parked node stands behind, such as those
// ClearUnUsed leaves.
void SceneObjectPool::Check() {
    State& state = Data();
    while (state.enterInfoLs.size() > MAX) {
        // This has to be a copy, because PopPool erases records and may remove the very one the
        // path is read from.
        const std::string oldest = state.enterInfoLs.front().templatePath;
        if (Node* parked = PopPool(oldest)) {
            parked->Destroy();
        } else {
            state.enterInfoLs.erase(state.enterInfoLs.begin());
        }
    }
}

void SceneObjectPool::Recycle(Node* sceneObject, bool isDetory) {
    // Without the second test, a node recycled twice would have no path left the second time and
    // would be destroyed while still parked.
    if (!sceneObject || IsParked(sceneObject)) {
        return;
    }
    CreateRoot();
    const std::string path = PopActivePool(sceneObject);
    // The path is taken out of activeDic before this choice, so a destroyed node doesn't stay
    // listed as in use. A node the pool doesn't know is destroyed, not parked.
    if (isDetory || path.empty()) {
        sceneObject->Destroy();
        return;
    }
    PushPool(sceneObject, path);
    Check();
}

void SceneObjectPool::LoadTemplate(std::string_view path) {
    State& state = Data();
    if (path.empty() || state.templateDictionary.contains(path)) {
        return;
    }
    if (Assets::Find(path, AssetKind::Template)) {
        state.templateDictionary.emplace(std::string(path), true);
    } else {
        // A missing template is logged but not stored, so a later call looks for it again.
        Debugger::LogDError("error in SceneObjectPool LoadTemplate");
    }
}

void SceneObjectPool::PreloadSceneObjects(const std::vector<std::string>& preloadRes) {
    for (const std::string& path : preloadRes) {
        LoadTemplate(path);
    }
}

bool SceneObjectPool::GetTemplate(std::string_view templatePath, bool addToPool) {
    State& state = Data();
    if (const auto known = state.templateDictionary.find(templatePath); known != state.templateDictionary.end()) {
        return known->second;
    }
    const bool found = !templatePath.empty() && Assets::Find(templatePath, AssetKind::Template) != nullptr;
    if (found && addToPool) {
        state.templateDictionary.emplace(std::string(templatePath), true);
    }
    return found;
}

// Does nothing for a path that is already known or queued, so a second call with a larger count
// doesn't raise the first.
void SceneObjectPool::PreloadSceneObjAsync(std::string_view path, int count) {
    State& state = Data();
    if (state.templateDictionary.contains(path) || state.asyncLoadingTemplate.contains(path)) {
        return;
    }
    state.asyncLoadingTemplate.emplace(std::string(path),
                                       AsyncLoadData{AsyncLoadData::GetNewID(), std::string(path), count});
}

void SceneObjectPool::UpdateResourceLoad() {
    State& state = Data();
    std::vector<std::string> asyncLoadingTemplatesTmpKeys;
    asyncLoadingTemplatesTmpKeys.reserve(16);
    for (const auto& [path, load] : state.asyncLoadingTemplate) {
        // A template that isn't there yet stays queued for the next call.
        if (!Assets::Find(path, AssetKind::Template)) {
            continue;
        }
        // This also overwrites a false that a failed GetObj may have left since the path was
        // queued. With that false in place, GetObj would return null below.
        state.templateDictionary[path] = true;
        asyncLoadingTemplatesTmpKeys.push_back(path);
        // All nodes are taken before any goes back. If each were recycled at once, GetObj would
        // return the same one again, and a count of 3 would leave a single parked node.
        std::vector<Node*> made;
        for (int i = 0; i < load.instanceCount; ++i) {
            if (Node* node = GetObj(path)) {
                made.push_back(node);
            }
        }
        for (Node* node : made) {
            Recycle(node);
        }
    }
    // The keys are erased only now because removing an entry during the loop above would break its
    // iterator.
    for (const std::string& path : asyncLoadingTemplatesTmpKeys) {
        state.asyncLoadingTemplate.erase(path);
    }
}

void SceneObjectPool::ClearUnUsed() {
    State& state = Data();
    // An instance destroyed without coming back to the pool is no longer out, and keeps no template in use.
    std::erase_if(state.activeDic, [](const auto& entry) { return !entry.first.Exists(); });
    std::set<std::string> inUse;
    for (const auto& [id, path] : state.activeDic) {
        inUse.insert(path);
    }
    for (auto it = state.inactiveDic.begin(); it != state.inactiveDic.end();) {
        // Parked nodes are kept only while another node of the same path is out. Their records in
        // enterInfoLs are not touched here.
        if (inUse.contains(it->first) && !it->second.empty()) {
            ++it;
            continue;
        }
        for (const Handle<Node>& node : it->second) {
            if (node.Get()) {
                node.Get()->Destroy();
            }
        }
        it = state.inactiveDic.erase(it);
    }
    // And the pictures that nothing shows any more go with them.
    Assets::ReleaseUnusedAtlases([](std::string_view) { return true; });
}

// Parked nodes get no Destroy call of their own; they sit under the root, which does. Nodes still
// out are forgotten but left alone, so recycling one later destroys it. The known templates and
// the loading queue stay.
void SceneObjectPool::DestroyAll() {
    State& state = Data();
    state.inactiveDic.clear();
    state.activeDic.clear();
    state.enterInfoLs.clear();
    if (Node* root = state.poolRoot.Get()) {
        root->Destroy();
    }
    state.poolRoot = nullptr;
}

Node* SceneObjectHelper::CreatSceneObjectFromPool(std::string_view templatePath, Node* parent) {
    Node* node = SceneObjectPool::GetObj(templatePath);
    if (node) {
        ResetSceneObjectPos(node, parent);
    }
    return node;
}

// A pooled node still carries the pose of its last use. The parent is set first because the
// position is relative to it; without a parent the node stays where it hangs.
void SceneObjectHelper::ResetSceneObjectPos(Node* sceneObject, Node* parent) {
    if (!sceneObject) {
        return;
    }
    if (parent) {
        sceneObject->SetParent(parent);
    }
    sceneObject->SetLocalPosition({0, 0});
    sceneObject->SetRotation(0);
    sceneObject->SetScale(1);
}

void SceneObjectHelper::ActiveObj(Node* sceneObject) {
    if (sceneObject && !sceneObject->IsActiveSelf()) {
        sceneObject->SetActive(true);
    }
}

void SceneObjectHelper::DisActiveObj(Node* sceneObject) {
    if (sceneObject && sceneObject->IsActiveSelf()) {
        sceneObject->SetActive(false);
    }
}

void SceneObjectHelper::DestroyObj(Node* sceneObject) {
    if (sceneObject) {
        sceneObject->Destroy();
    }
}

void SceneObjectHelper::DestroyObjImmediate(Node* sceneObject) {
    if (sceneObject) {
        sceneObject->DestroyImmediately();
    }
}

void SceneObjectHelper::DestroyAllChildren(Node* parentNode) {
    if (!parentNode) {
        return;
    }
    const std::vector<Node*> children = parentNode->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->Destroy();
    }
}

void SceneObjectHelper::RecycleAllChildren(Node* parentNode) {
    if (!parentNode) {
        return;
    }
    // A copy of the list is walked, since Recycle moves children to the pool root while the loop
    // runs. Children that did not come from the pool are destroyed by it.
    const std::vector<Node*> children = parentNode->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        SceneObjectPool::Recycle(*child);
    }
}

} // namespace Velmora
