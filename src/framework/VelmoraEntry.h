#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "framework/VelmoraLinkedList.h"
#include "framework/VelmoraModule.h"

namespace Velmora {

/// The registry of the framework's modules. A module is asked for by its interface and made on first use; the list
/// is kept in descending priority, equal priorities in the order of creation. One set of modules per run.
class VelmoraEntry {
public:
    /// The module behind the interface I, made when it is first asked for. Throws VelmoraException when no
    /// implementation is registered for I.
    template <class I>
    static I* GetModule() {
        static_assert(std::is_abstract_v<I>, "modules are asked for by their interface");
        return dynamic_cast<I*>(GetModule(typeid(I)));
    }

    /// The module of exactly that implementation class, made when missing.
    static VelmoraModule* GetModuleOfClass(std::type_index implementation);
    static const VelmoraLinkedList<std::unique_ptr<VelmoraModule>>& Modules();

    static void Update(float elapseSeconds, float realElapseSeconds);
    /// Shuts the modules down from the last to the first, forgets them, empties the reference pool and removes the
    /// framework log helper.
    static void Shutdown();

    /// Makes Implementation the module behind Interface; through VELMORA_MODULE.
    template <class Interface, class Implementation>
    static bool RegisterModule() {
        static_assert(std::is_base_of_v<Interface, Implementation> && std::is_base_of_v<VelmoraModule, Implementation>);
        return Register(typeid(Interface), typeid(Implementation),
                        [] { return std::unique_ptr<VelmoraModule>(std::make_unique<Implementation>()); });
    }

private:
    static VelmoraModule* GetModule(std::type_index interface);
    static bool Register(std::type_index interface, std::type_index implementation,
                         std::function<std::unique_ptr<VelmoraModule>()> create);
};

} // namespace Velmora

/// Goes in the module's source file, in the namespace.
#define VELMORA_MODULE(Interface, Implementation)                                                                      \
    [[maybe_unused]] static const bool kVelmoraModule##Implementation =                                                \
        ::Velmora::VelmoraEntry::RegisterModule<Interface, Implementation>()
