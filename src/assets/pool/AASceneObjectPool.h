#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace Velmora {

class Node;

/// Where the game gets instances of templates by address, and hands them back: a recycled instance is deactivated
/// and parked under "AAPoolRoot", far out of sight, and the next request for its address reuses the last one parked
/// before a new copy is made. A reuse calls back before the request returns; a new copy calls back on a later frame.
class AASceneObjectPool {
public:
    /// Made on first use, kept across scenes, at (10000, 10000).
    static Node* AAPoolRoot();

    static void GetSceneObject(std::string_view address, Action<Node*> callBack);
    /// By name through the address table; an unknown name is logged and nothing is delivered.
    static void GetSceneObjectByKey(std::string_view keyName, Action<Node*> callBack);
    static void RecycleSceneObject(Node* go);
    /// From the last child to the first.
    static void RecycleAllChildren(Node* parentNode);

    /// Instances parked for the address, first parked first.
    static std::vector<Node*> Parked(std::string_view address);

private:
    struct State {
        std::map<std::string, std::vector<Handle<Node>>, std::less<>> inActivedPool;
        std::map<std::string, std::vector<Handle<Node>>, std::less<>> activePool;
        std::map<ObjectId, std::string> goAddressMap;
        Handle<Node> root;
    };
    static State& Data();
    static Node* TryPopFromPool(const std::string& address);
    static void PushActive(const std::string& address, Node* go);
    static void ActiveToInactive(const std::string& address, Node* go);
    static void PushInActive(const std::string& address, Node* go);
};

} // namespace Velmora
