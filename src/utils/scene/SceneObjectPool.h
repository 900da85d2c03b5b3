#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Velmora {

class Node;

/// One template load waiting for the per-frame poll, and how many instances to park when it is in.
struct AsyncLoadData {
    /// The last identifier handed out; identifiers start at 1.
    static inline std::int32_t count = 0;
    static std::int32_t GetNewID() { return ++count; }

    std::int32_t id = 0;
    std::string path;
    std::int32_t instanceCount = 1;

    void Clear() {
        id = 0;
        path.clear();
    }
};

/// A pool of instances keyed by the template they were made from, for display code that makes and drops many small
/// pieces. A handed-back instance is parked, inactive, under "PoolRoot" and handed out again, oldest first, before
/// a new one is made; at most 250 parked instances are kept, the oldest going first.
class SceneObjectPool {
public:
    static constexpr size_t MAX = 250;

    /// A template by its name in the pack; none for an empty or missing one, which is remembered.
    static Node* GetObj(std::string_view path);
    static void Recycle(Node* sceneObject, bool isDetory = false);
    /// Looks a template up in the pack ahead of its first use; a missing one is logged and not remembered.
    static void LoadTemplate(std::string_view path);
    static void PreloadSceneObjects(const std::vector<std::string>& preloadRes);
    /// Whether the pack has the template; with `addToPool` a template found is remembered as found.
    static bool GetTemplate(std::string_view templatePath, bool addToPool);
    /// Makes `count` instances of a template once it is loaded and parks them; the poll does the work.
    static void PreloadSceneObjAsync(std::string_view path, int count);
    /// Once a frame.
    static void UpdateResourceLoad();
    /// Drops the parked instances of templates none of whose instances is out (one destroyed without coming back is
    /// not out), then lets go of the atlases that nothing shows. The low-memory report calls it.
    static void ClearUnUsed();
    static void DestroyAll();

    static size_t ParkedCount(std::string_view path);
    static size_t RecordCount();
    static Node* PoolRoot();

private:
    /// One parking, oldest first in `enterInfoLs`.
    struct SceneObjectInfo {
        Handle<Node> sceneobject;
        std::string templatePath;
    };
    struct State {
        std::map<std::string, bool, std::less<>> templateDictionary;
        std::map<std::string, AsyncLoadData, std::less<>> asyncLoadingTemplate;
        Handle<Node> poolRoot;
        std::map<std::string, std::vector<Handle<Node>>, std::less<>> inactiveDic;
        std::map<ObjectId, std::string> activeDic;
        std::vector<SceneObjectInfo> enterInfoLs;
    };
    static State& Data();
    static Node* CreateRoot();
    static Node* PopPool(const std::string& path);
    /// Parks the instance under the pool's root and records it.
    static void PushPool(Node* sceneObject, const std::string& path);
    static void PushActivePool(Node* sceneObject, const std::string& path);
    /// The template the instance was handed out for, and forgets it; empty for one the pool did not hand out.
    static std::string PopActivePool(Node* sceneObject);
    /// The cap: the oldest records' templates give up their oldest parked instance.
    static void Check();
    static void RecordEntry(Node* sceneObject, const std::string& path);
    static void DeleteRecordEntry(Node* sceneObject);
    static bool IsParked(Node* sceneObject);
};

/// Small operations on scene objects, each safe with none.
namespace SceneObjectHelper {
/// Under `parent` with its local placement reset.
Node* CreatSceneObjectFromPool(std::string_view templatePath, Node* parent);
void ResetSceneObjectPos(Node* sceneObject, Node* parent);
void ActiveObj(Node* sceneObject);
void DisActiveObj(Node* sceneObject);
/// At the end of the frame, or at once.
void DestroyObj(Node* sceneObject);
void DestroyObjImmediate(Node* sceneObject);
void DestroyAllChildren(Node* parentNode);
/// Last child first.
void RecycleAllChildren(Node* parentNode);
} // namespace SceneObjectHelper

} // namespace Velmora
