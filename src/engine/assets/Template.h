#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Velmora {

class Node;
enum class AssetKind : int;

/// Builds node trees from templates as the content pack stores them: JSON made from the YAML sources, with includes
/// and styles already laid in. Fields are set before any hook runs; a field that holds a node or component names it by
/// its path within the template, and is bound once the whole tree stands.
///
/// A node is {"name", "active", "tag", "rect", "scale", "rotation", "components", "children", "at"}, every member but
/// the name optional; "depth" is [z position, x turn, y turn, z scale], which drawing ignores. A rect has "anchors"
/// (four numbers or a name such as "stretch" or "topRight"), "anchorMin", "anchorMax", "pivot", "position", "size" (the
/// size delta) and "offsetMin"/"offsetMax", applied in that order. A component is {"class": "SpriteImage", "fields":
/// {...}, "at": ...}. "at" is "file:line", where the pack found it, and goes into every message. A path is relative to
/// the node that carries the field ("Body/Close", "..", "." for the node itself); one that begins with "/" starts at
/// the template's root.
namespace Templates {

/// Builds the tree under `parent` (the top level when null) and returns its root. What does not fit is logged and left
/// out: an unknown component, a field that cannot be read. Null, logged, when the text is no template at all.
Node* Build(std::string_view json, Node* parent, std::string_view source);

/// The live tree in the template form: its nodes' names, switches and poses, and the fields of every component whose
/// class templates know (others are left out, with a warning). A field that holds a node or component inside the tree
/// names it by its path; one outside the tree is written blank, and a copy holds null there.
std::string Write(const Node& node);
/// A copy of a live tree under `parent` (the top level when null), built from Write.
Node* Clone(const Node& node, Node* parent);

/// What the content check knows beyond the registered classes. Empty members check nothing.
struct CheckNames {
    std::function<bool(AssetKind kind, std::string_view name)> asset;
    std::function<bool(std::string_view key)> textKey;
};

/// Builds without running anything and lists every fault, naming the template and the place: unknown components,
/// fields and paths, values that do not fit, assets that are not in the pack, and what each component's Validate
/// finds. The content check calls this.
std::vector<std::string> Check(std::string_view json, std::string_view source, const CheckNames& names = {});

/// While a Check runs, what it was given, so that a component's Validate can look up the names it holds (text keys,
/// clips, animator states); null otherwise.
const CheckNames* Checking();

} // namespace Templates

} // namespace Velmora
