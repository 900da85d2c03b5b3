#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Velmora {

class Node;

/// Builds node trees from templates as the content pack stores them: JSON made from the YAML sources, with includes
/// and styles already laid in. Fields are set before any hook runs; a field that holds a node or component names it by
/// its path within the template, and is bound once the whole tree stands.
namespace Templates {

/// Builds the tree under `parent` (the top level when null) and returns its root, or null after logging what was
/// wrong. `source` names the template in messages.
Node* Build(std::string_view json, Node* parent, std::string_view source);

/// Builds without running anything and lists every fault, naming the template and the place: unknown components,
/// fields and paths, values that do not fit. The content check calls this.
std::vector<std::string> Check(std::string_view json, std::string_view source);

} // namespace Templates

} // namespace Velmora
