#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/VelmoraException.h"
#include "utils/TextFormat.h"

namespace Velmora {

/// The root of the classes that the framework makes by name, so that it can hand them out as their bases.
class Reflected {
public:
    virtual ~Reflected() = default;
};

/// A class that the framework can find and make by its full name ("Velmora.ProcedureLaunch"): modules, log helpers,
/// procedures and scenes, which the entry object's template names.
struct VelmoraType {
    std::string fullName;
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Reflected>()> create;

    /// A new object as its base B; null when the class is no B.
    template <class B>
    std::unique_ptr<B> Create() const {
        std::unique_ptr<Reflected> made = create ? create() : nullptr;
        if (dynamic_cast<B*>(made.get()) != nullptr) {
            return std::unique_ptr<B>(dynamic_cast<B*>(made.release()));
        }
        return nullptr;
    }
};

namespace Utility {

namespace Text {

/// What the calling thread's format buffer holds before it has to grow.
inline constexpr std::size_t StringBuilderCapacity = 1024;

/// The calling thread's format buffer, made on first use with StringBuilderCapacity.
std::string& CachedStringBuilder();

/// The game's composite formatting, into the calling thread's buffer and out as a new text. Throws VelmoraException
/// for a format that does not fit its arguments.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(false)};
    std::string& builder = CachedStringBuilder();
    builder.clear();
    try {
        AppendFormatText(builder, format, std::span<const FormatArg>(list, sizeof...(Args)));
    } catch (const FormatError& error) {
        throw VelmoraException(error.what());
    }
    return builder;
}

} // namespace Text

namespace Assembly {

/// Makes T known by its full name; for use at static initialisation, through VELMORA_TYPE.
template <class T>
bool Register();
bool Add(VelmoraType type);

/// The code modules loaded in the process, the program first and then its shared libraries by path, taken when first
/// asked for. Every class made known here lives in the program itself.
const std::vector<std::string>& GetAssemblies();

/// Null for a name that no class has. Throws VelmoraException "Type name is invalid." for an empty name.
const VelmoraType* GetType(std::string_view typeName);
std::vector<const VelmoraType*> GetTypes();

/// "Velmora.EventManager": the class's name with its namespaces, joined by dots.
std::string FullNameOf(std::type_index type);
/// Without the namespaces.
std::string NameOf(std::type_index type);

template <class T>
bool Register() {
    static_assert(std::is_base_of_v<Reflected, T>);
    return Add({FullNameOf(typeid(T)), NameOf(typeid(T)), typeid(T),
                []() -> std::unique_ptr<Reflected> { return std::make_unique<T>(); }});
}

} // namespace Assembly
} // namespace Utility

/// Names a machine: the owner's type and a name, the empty string for an unnamed one.
class TypeNamePair {
public:
    explicit TypeNamePair(std::type_index type, std::string name = {}) : type(type), name(std::move(name)) {}

    std::type_index Type() const { return type; }
    const std::string& Name() const { return name; }
    /// The full type name, with "." and the name when there is one.
    std::string ToString() const;

    bool operator==(const TypeNamePair&) const = default;
    bool operator<(const TypeNamePair& other) const {
        return type != other.type ? type < other.type : name < other.name;
    }

private:
    std::type_index type;
    std::string name;
};

} // namespace Velmora

/// Makes a class findable by its full name. Goes in the class's source file, in the namespace.
#define VELMORA_TYPE(Type)                                                                                             \
    [[maybe_unused]] static const bool kVelmoraType##Type = ::Velmora::Utility::Assembly::Register<Type>()
