#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// A component that changes the mesh of the graphic on its node once the graphic has drawn it, whatever graphic it
/// is: a gradient over an image, a sliced bar or a label. It is given the vertices that graphic added to the frame,
/// in the world, their colours premultiplied and times `alpha` (the graphic's colour's and its groups' alpha).
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(std::span<Vertex> vertices, float alpha) const = 0;
};

} // namespace Velmora
