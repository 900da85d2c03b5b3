/*
 * Keeps fragment programs by name in one registry for the whole process, next to the vertex
 * program they share. The registry is filled with the built-in shaders on first use; AddShader
 * then adds or replaces entries and Find looks them up. Both take the same mutex, and each change
 * raises the entry's version.
 */
#include "engine/render/Shaders.h"

#include <map>
#include <mutex>

#include "engine/render/Renderer.h"

namespace Velmora {
namespace {

constexpr const char* kHeader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
out vec4 fragColor;
)";

// Callers hold RegistryMutex, both for this call and for as long as they use the map.
std::map<std::string, Shaders::Source, std::less<>>& Registry() {
    // Shaders are added as the program starts, like component types, and last as long as it.
    static std::map<std::string, Shaders::Source, std::less<>> registry = [] {
        std::map<std::string, Shaders::Source, std::less<>> builtIn;
        const auto add = [&builtIn](std::string name, const char* body) {
            builtIn[std::move(name)] = {std::string(kHeader) + body, 1};
        };
        add("UI/Default", "void main() { fragColor = texture(_MainTex, vUv) * vColor * _TintColor; }\n");
        // With premultiplied blending, no alpha means nothing is taken from what lies below.
        add("UI/Additive", R"(void main() {
    vec4 colour = texture(_MainTex, vUv) * vColor * _TintColor;
    fragColor = vec4(colour.rgb, 0.0);
}
)");
        add("UI/Grey", R"(void main() {
    vec4 colour = texture(_MainTex, vUv) * vColor * _TintColor;
    fragColor = vec4(vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114))), colour.a);
}
)");
        // A discarded fragment leaves the stencil as it was, so only texels with an alpha of at
        // least half mark the shape.
        add(std::string(Shaders::kMaskShape), R"(void main() {
    if (texture(_MainTex, vUv).a < 0.5) {
        discard;
    }
    fragColor = vec4(0.0);
}
)");
        return builtIn;
    }();
    return registry;
}

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

namespace Shaders {

const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uView;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uView.xy + uView.zw, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const Source* Find(std::string_view name) {
    const std::scoped_lock lock(RegistryMutex());
    const auto& registry = Registry();
    const auto found = registry.find(name);
    // The pointer stays valid after the lock is released, since map entries do not move and none
    // is erased.
    return found == registry.end() ? nullptr : &found->second;
}

} // namespace Shaders

void Renderer::AddShader(std::string name, std::string fragmentSource) {
    const std::scoped_lock lock(RegistryMutex());
    // A new name starts at version 0 and becomes 1 below; replacing a built-in for the first time
    // takes it from 1 to 2.
    Shaders::Source& source = Registry()[std::move(name)];
    source.fragment = kHeader + fragmentSource;
    ++source.version;
}

} // namespace Velmora
