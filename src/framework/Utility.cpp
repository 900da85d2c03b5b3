#include "framework/Utility.h"

#include <cxxabi.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

namespace Velmora {
namespace {

// Filled while the program starts, and read afterwards.
struct Registry {
    std::mutex mutex;
    std::map<std::string, VelmoraType, std::less<>> byName;
};

Registry& Types() {
    static Registry registry;
    return registry;
}

std::string Demangled(std::type_index type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    std::free(name);
    return text;
}

} // namespace

namespace Utility::Text {

std::string& CachedStringBuilder() {
    thread_local std::string builder = [] {
        std::string made;
        made.reserve(StringBuilderCapacity);
        return made;
    }();
    return builder;
}

} // namespace Utility::Text

namespace Utility::Assembly {

const std::vector<std::string>& GetAssemblies() {
    static const std::vector<std::string> assemblies = [] {
        std::vector<std::string> modules;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* data) {
                auto& list = *static_cast<std::vector<std::string>*>(data);
                // The program comes first and without a name; the kernel's own shared object has one of its own.
                if (list.empty() && (!info->dlpi_name || !*info->dlpi_name)) {
                    std::error_code error;
                    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
                    list.push_back(error ? std::string("program") : self.string());
                } else if (info->dlpi_name && *info->dlpi_name) {
                    list.emplace_back(info->dlpi_name);
                }
                return 0;
            },
            &modules);
        return modules;
    }();
    return assemblies;
}

bool Add(VelmoraType type) {
    Registry& registry = Types();
    const std::scoped_lock lock(registry.mutex);
    const std::string name = type.fullName;
    registry.byName.insert_or_assign(name, std::move(type));
    return true;
}

const VelmoraType* GetType(std::string_view typeName) {
    if (typeName.empty()) {
        throw VelmoraException("Type name is invalid.");
    }
    Registry& registry = Types();
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.byName.find(typeName);
    return found == registry.byName.end() ? nullptr : &found->second;
}

std::vector<const VelmoraType*> GetTypes() {
    Registry& registry = Types();
    const std::scoped_lock lock(registry.mutex);
    std::vector<const VelmoraType*> types;
    for (const auto& [name, type] : registry.byName) {
        types.push_back(&type);
    }
    return types;
}

std::string FullNameOf(std::type_index type) {
    std::string name = Demangled(type);
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string NameOf(std::type_index type) {
    const std::string full = FullNameOf(type);
    // Template arguments may hold dots of their own.
    const size_t angle = full.find('<');
    const size_t dot = full.rfind('.', angle == std::string::npos ? std::string::npos : angle);
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

} // namespace Utility::Assembly

std::string TypeNamePair::ToString() const {
    const std::string typeName = Utility::Assembly::FullNameOf(type);
    return name.empty() ? typeName : Utility::Text::Format("{0}.{1}", typeName, name);
}

} // namespace Velmora
