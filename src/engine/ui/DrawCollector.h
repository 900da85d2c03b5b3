#pragma once

#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace Velmora {

/// Turns the frame's draw order into a camera's draw list: each graphic that the camera shows draws itself, in
/// order, inside the masks above it. A mask's shape goes into the list when the first graphic below it comes, and
/// comes off when the walk leaves its subtree, so a subtree split across sort orders is clipped in each part.
namespace DrawCollector {

void Collect(DrawList& list, const Camera& camera, float deltaTime);
/// How many times Collect has run: a graphic that adds work for the whole frame (a blur others sample) adds it once
/// for each collection of the frame's lists, however many lists or redraws there are.
std::uint64_t Collections();

} // namespace DrawCollector

} // namespace Velmora
