#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace Velmora {

/// Full-screen passes run one after another, each reading what the one before drew, such as ripples over the
/// aquarium. A pass is a material whose shader reads `_MainTex` (see Renderer::AddShader); each draws into a texture
/// of the chain's own, and the last one is what a RawImage then shows.
class PostChain {
public:
    static constexpr int kMostPasses = 5;

    /// False, logged, past the fifth.
    bool Add(MaterialRef pass);
    void Clear();
    int Count() const { return static_cast<int>(passes.size()); }

    /// Puts the passes into a draw list, the first reading `source`, each drawing into a texture of `size` (the
    /// source's when zero). Gives the texture the last pass draws into, or the source when there are no passes.
    std::shared_ptr<Texture> Record(DrawList& list, const std::shared_ptr<Texture>& source, Vec2Int size = {0, 0});

private:
    std::vector<MaterialRef> passes;
    std::vector<std::shared_ptr<Texture>> targets;
};

} // namespace Velmora
