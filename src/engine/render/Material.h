#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Velmora {

enum class BlendMode { Alpha, Additive, Multiply, Opaque };

/// A shader by name with values for its properties. The renderer knows the shaders: "UI/Default" (texture times
/// colour), "UI/Additive", "UI/Grey" (desaturated), "Text/Outline" (distance-field glyphs with an outline colour and
/// width), and the full-screen passes. A graphic without a material uses "UI/Default".
///
/// Materials are shared; a component that changes one for itself alone takes a Clone first.
class Material {
public:
    using Value = std::variant<float, Vec4, Color, std::shared_ptr<Texture>>;

    explicit Material(std::string shader, BlendMode blend = BlendMode::Alpha);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    /// The name it has in the content pack, if it came from there.
    std::string name;

    const std::string& Shader() const { return shader; }
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode mode) { blend = mode; }

    bool HasProperty(std::string_view name) const { return properties.find(name) != properties.end(); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }
    /// The fallback when the material has no such property, or one of another kind.
    float GetFloat(std::string_view name, float fallback = 0) const { return Get(name, fallback); }
    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const { return Get(name, fallback); }
    Color GetColor(std::string_view name, Color fallback = Color::White()) const { return Get(name, fallback); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return Get(name, std::shared_ptr<Texture>()); }

    const std::map<std::string, Value, std::less<>>& Properties() const { return properties; }
    /// Bumped by every change, so the renderer can tell two draws apart cheaply.
    std::uint64_t Version() const { return version; }

private:
    void Set(std::string_view name, Value value);
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const auto found = properties.find(name);
        const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    std::string shader;
    BlendMode blend;
    std::map<std::string, Value, std::less<>> properties;
    std::uint64_t version = 0;
};

using MaterialRef = std::shared_ptr<const Material>;

} // namespace Velmora
