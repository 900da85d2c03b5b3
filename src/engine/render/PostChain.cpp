/*
 * Chains full-screen passes by recording, for each, a target push, one quad and a pop into a draw
 * list, with the output of one pass as the input of the next. The targets are kept between calls
 * for as long as their size stays the same.
 */
#include "engine/render/PostChain.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Velmora {

bool PostChain::Add(MaterialRef pass) {
    if (!pass || Count() >= kMostPasses) {
        Log::Warning(fmt::format("a chain of full-screen passes takes at most {}, each with a material", kMostPasses));
        return false;
    }
    passes.push_back(std::move(pass));
    return true;
}

void PostChain::Clear() {
    passes.clear();
    targets.clear();
}

std::shared_ptr<Texture> PostChain::Record(DrawList& list, const std::shared_ptr<Texture>& source, Vec2Int size) {
    if (!source) {
        return nullptr;
    }
    if (size.x <= 0 || size.y <= 0) {
        // If either side is zero or less, both come from the source, so {512, 0} does not keep its
        // 512.
        size = {source->Width(), source->Height()};
    }
    // The passes draw a square of clip space, so a pass covers its target whatever the target's size.
    const Rect area{{-1, -1}, {1, 1}};
    // Targets pair with passes by index; growing adds null slots, which the check in the loop
    // fills.
    targets.resize(passes.size());
    std::shared_ptr<Texture> input = source;
    for (size_t index = 0; index < passes.size(); ++index) {
        std::shared_ptr<Texture>& target = targets[index];
        if (!target || target->Width() != size.x || target->Height() != size.y) {
            target = Texture::Blank(size.x, size.y, {.mipmaps = false});
        }
        list.PushTarget(target, Color::Clear(), area);
        list.AddQuad({}, area, {{0, 0}, {1, 1}}, Color::White(), input.get(), passes[index].get());
        list.PopTarget();
        input = target;
    }
    return input;
}

} // namespace Velmora
