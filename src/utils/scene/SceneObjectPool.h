#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Velmora {

class Node;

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
    /// Drops the parked instances of templates none of whose instances is out.
    static void ClearUnUsed();
    static void DestroyAll();

    static size_t ParkedCount(std::string_view path);
    static size_t RecordCount();
    static Node* PoolRoot();

private:
    struct Record {
        Handle<Node> sceneobject;
        std::string templatePath;
    };
    struct State {
        std::map<std::string, bool, std::less<>> templateDictionary;
        std::map<std::string, int, std::less<>> asyncLoadingTemplate;
        Handle<Node> poolRoot;
        std::map<std::string, std::vector<Handle<Node>>, std::less<>> inactiveDic;
        std::map<ObjectId, std::string> activeDic;
        std::vector<Record> enterInfoLs;
    };
    static State& Data();
    static Node* PopPool(const std::string& path);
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
