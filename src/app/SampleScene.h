#pragma once

namespace Velmora {

class Node;

/// The scene the game shows until its own screens exist: the "sample/SampleScene" template, a sunlit lagoon with a
/// swimming fish and bubbles under a new-fish window, a scrolling list and texts in several languages.
namespace SampleScene {

inline constexpr const char* kTemplate = "sample/SampleScene";

/// Builds the template at the top of the current scene; null, logged, when the pack lacks it.
Node* Build();

} // namespace SampleScene

} // namespace Velmora
