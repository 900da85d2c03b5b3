#include "framework/VelmoraEntry.h"

#include <map>

#include "engine/core/PerRun.h"
#include "framework/ReferencePool.h"
#include "framework/VelmoraLog.h"
#include "utils/ToolMarshal.h"

namespace Velmora {
namespace {

struct ModuleFactory {
    std::type_index implementation;
    std::function<std::unique_ptr<VelmoraModule>()> create;
};

// Filled while the program starts.
std::map<std::type_index, ModuleFactory>& Factories() {
    static std::map<std::type_index, ModuleFactory> factories;
    return factories;
}

struct ModuleList {
    VelmoraLinkedList<std::unique_ptr<VelmoraModule>> modules;
};

VelmoraLinkedList<std::unique_ptr<VelmoraModule>>& List() {
    return PerRun<ModuleList>().modules;
}

VelmoraModule* CreateModule(const ModuleFactory& factory) {
    std::unique_ptr<VelmoraModule> module = factory.create ? factory.create() : nullptr;
    if (!module) {
        throw VelmoraException(Utility::Text::Format("Can not create module '{0}'.",
                                                     Utility::Assembly::FullNameOf(factory.implementation)));
    }
    VelmoraModule* created = module.get();
    auto& list = List();
    for (auto* node = list.First(); node; node = node->Next()) {
        if (node->Value()->Priority() < created->Priority()) {
            list.AddBefore(node, std::move(module));
            return created;
        }
    }
    list.AddLast(std::move(module));
    return created;
}

} // namespace

bool VelmoraEntry::Register(std::type_index interface, std::type_index implementation,
                            std::function<std::unique_ptr<VelmoraModule>()> create) {
    Factories().insert_or_assign(interface, ModuleFactory{implementation, std::move(create)});
    return true;
}

VelmoraModule* VelmoraEntry::GetModule(std::type_index interface) {
    const std::string interfaceName = Utility::Assembly::FullNameOf(interface);
    if (!interfaceName.starts_with("Velmora.")) {
        throw VelmoraException(
            Utility::Text::Format("You must get a Velmora module, but '{0}' is not.", interfaceName));
    }
    const auto found = Factories().find(interface);
    if (found == Factories().end()) {
        // The implementation's name is the interface's without its first letter.
        const size_t dot = interfaceName.rfind('.');
        const std::string implementation = interfaceName.substr(0, dot + 1) + interfaceName.substr(dot + 2);
        throw VelmoraException(Utility::Text::Format("Can not find Velmora module type '{0}'.", implementation));
    }
    for (const auto& module : List()) {
        if (typeid(*module) == found->second.implementation) {
            return module.get();
        }
    }
    return CreateModule(found->second);
}

VelmoraModule* VelmoraEntry::GetModuleOfClass(std::type_index implementation) {
    for (const auto& module : List()) {
        if (typeid(*module) == implementation) {
            return module.get();
        }
    }
    for (const auto& [interface, factory] : Factories()) {
        if (factory.implementation == implementation) {
            return CreateModule(factory);
        }
    }
    throw VelmoraException(
        Utility::Text::Format("Can not create module '{0}'.", Utility::Assembly::FullNameOf(implementation)));
}

const VelmoraLinkedList<std::unique_ptr<VelmoraModule>>& VelmoraEntry::Modules() {
    return List();
}

void VelmoraEntry::Update(float elapseSeconds, float realElapseSeconds) {
    for (auto* node = List().First(); node; node = node->Next()) {
        node->Value()->Update(elapseSeconds, realElapseSeconds);
    }
}

void VelmoraEntry::Shutdown() {
    auto& list = List();
    for (auto* node = list.Last(); node; node = node->Previous()) {
        node->Value()->Shutdown();
    }
    list.Clear();
    list.ClearCachedNodes();
    ReferencePool::ClearAll();
    ToolMarshal::FreeCachedHGlobal();
    VelmoraLog::SetLogHelper(nullptr);
}

} // namespace Velmora
