/*
 * Turns templates written in YAML into JSON trees, resolving their includes, styles and changes by
 * path. LoadTemplate parses a file and hands its root to ReadNode, which lays the parts of a node
 * over each other with Merge, the later ones winning; ToJson then writes out the finished tree.
 * Templates and styles are kept once read, so many nodes can share them at the cost of one
 * reading. Faults go to the list given at construction, and a template during whose reading that
 * list grows yields null.
 */
#include "TemplateCompiler.h"

#include <fmt/format.h>

namespace Pack {
namespace {

constexpr std::string_view kStylesFile = "styles.yaml";
/// Deeper than any real tree; past it an include must be going round in a circle.
constexpr int kDeepest = 64;

// ReadOwn reports a key that is not listed here. A listed key without a branch of its own there is
// copied into the members and reaches the JSON as it is.
const std::set<std::string, std::less<>> kNodeKeys = {"name",  "active",     "tag",      "rect",    "scale", "rotation",
                                                      "depth", "components", "children", "include", "style", "nodes"};

/// Whether a rect's anchors lie apart on either axis.
bool Stretches(const Json& rect) {
    // Four anchors are compared as 0 with 2 and 1 with 3: [0, 0.5, 1, 0.5] stretches since 0
    // differs from 1, while [0.5, 1, 0.5, 1] does not. When anchors is present, anchorMin and
    // anchorMax are not looked at.
    if (const auto anchors = rect.find("anchors"); anchors != rect.end()) {
        if (anchors->is_string()) {
            return anchors->get<std::string>().starts_with("stretch");
        }
        return anchors->is_array() && anchors->size() == 4 &&
               ((*anchors)[0] != (*anchors)[2] || (*anchors)[1] != (*anchors)[3]);
    }
    const auto min = rect.find("anchorMin");
    const auto max = rect.find("anchorMax");
    return min != rect.end() && max != rect.end() && *min != *max;
}

std::string SourceFile(std::string_view name) {
    return fmt::format("templates/{}.yaml", name);
}

} // namespace

// The folder must be called templates, since files are named "templates/..." and opened from its
// parent. The parameter hides the member and has been moved from, hence this->root in the body.
TemplateCompiler::TemplateCompiler(fs::path root, Faults& faults) : root(std::move(root)), faults(&faults) {
    for (const std::string& file : FilesBelow(this->root, {".yaml"})) {
        if (file != kStylesFile) {
            names.push_back(StripExtension(file));
        }
    }
}

std::optional<Json> TemplateCompiler::Compile(const std::string& name) {
    // No file asked for this template, so the empty name makes LoadTemplate report an unknown one
    // against the file it would have had.
    const std::optional<Part> part = LoadTemplate(name, "", {});
    if (!part) {
        return std::nullopt;
    }
    return ToJson(*part);
}

std::optional<YAML::Node> TemplateCompiler::Parse(const std::string& file) {
    // Noted before the reading, so a file that is missing or broken is in the set too.
    filesRead.insert(file);
    try {
        return YAML::LoadFile((root.parent_path() / file).string());
    } catch (const YAML::ParserException& error) {
        faults->At(file, error.mark, error.msg);
    } catch (const YAML::BadFile&) {
        faults->At(file, 0, "cannot be read");
    }
    return std::nullopt;
}

std::optional<TemplateCompiler::Part> TemplateCompiler::LoadTemplate(const std::string& name, const std::string& from,
                                                                     const YAML::Mark& mark) {
    // A failed template is kept as null, so its faults are reported once however many others
    // include it. The caller gets a copy and may change it freely.
    if (const auto done = compiled.find(name); done != compiled.end()) {
        return done->second;
    }
    if (std::ranges::find(names, name) == names.end()) {
        faults->At(from.empty() ? SourceFile(name) : from, mark, fmt::format("no template is called \"{}\"", name));
        return std::nullopt;
    }
    // Holds the templates now being read. If a includes b and b includes a, the second request for
    // a finds it here, and the fault is placed at the include in b. The outer call still owns the
    // entry, so it is not erased on this path.
    if (!compiling.insert(name).second) {
        faults->At(from, mark, fmt::format("\"{}\" includes itself", name));
        return std::nullopt;
    }
    const size_t faultsBefore = faults->Count();
    const std::string file = SourceFile(name);
    std::optional<Part> part;
    if (const std::optional<YAML::Node> document = Parse(file)) {
        if (!document->IsMap()) {
            faults->At(file, document->Mark(), "a template is one node, written as a map");
        } else {
            part = ReadNode(*document, file, 0);
        }
    }
    compiling.erase(name);
    // Faults in anything read on the way count as well, not only those in this file.
    if (faults->Count() != faultsBefore) {
        part.reset();
    }
    compiled[name] = part;
    return part;
}

// The order of the layers sets what wins: the included template lies lowest, then the styles as
// listed, then the node's own keys, then the changes under nodes. The changes come last so that
// their paths can also reach children the node itself added. Depth grows with children, styles and
// changes but starts again at 0 in an included template, where the compiling set catches circles
// instead.
TemplateCompiler::Part TemplateCompiler::ReadNode(const YAML::Node& node, const std::string& file, int depth) {
    Part part;
    if (depth > kDeepest) {
        faults->At(file, node.Mark(), "nodes nest too deep; an include may be going round in a circle");
        return part;
    }
    if (const YAML::Node include = node["include"]) {
        if (std::optional<Part> piece =
                include.IsScalar() ? LoadTemplate(include.Scalar(), file, include.Mark()) : std::nullopt) {
            part = std::move(*piece);
        } else if (!include.IsScalar()) {
            faults->At(file, include.Mark(), "include names one template, as \"shared/button\"");
        }
    }
    if (const YAML::Node style = node["style"]) {
        const auto apply = [&](const YAML::Node& name) {
            if (const Part* found = name.IsScalar() ? Style(name.Scalar(), file, name.Mark(), depth) : nullptr) {
                Merge(part, *found);
            } else if (!name.IsScalar()) {
                faults->At(file, name.Mark(), "a style is named by a text");
            }
        };
        if (style.IsSequence()) {
            for (const YAML::Node& each : style) {
                apply(each);
            }
        } else {
            apply(style);
        }
    }
    Merge(part, ReadOwn(node, file, depth));
    if (const YAML::Node changes = node["nodes"]) {
        if (!changes.IsMap()) {
            faults->At(file, changes.Mark(), "nodes maps paths within the template to what changes there");
        }
        // After the fault above, an empty node stands in, so the loop has nothing to visit.
        for (const auto& change : changes.IsMap() ? changes : YAML::Node()) {
            const std::string path = change.first.as<std::string>();
            if (Part* target = FindPath(part, path)) {
                Merge(*target, ReadNode(change.second, file, depth + 1));
            } else {
                faults->At(file, change.first.Mark(), fmt::format("there is no node \"{}\" to change", path));
            }
        }
    }
    return part;
}

// Reads only what the node itself says. The include, style and nodes keys pass the check of names
// but are left to ReadNode, which has to put them in order around this part.
TemplateCompiler::Part TemplateCompiler::ReadOwn(const YAML::Node& node, const std::string& file, int depth) {
    Part part;
    if (!node.IsMap()) {
        faults->At(file, node.Mark(), "a node is written as a map");
        return part;
    }
    part.at = PlaceOf(file, node);
    for (const auto& member : node) {
        const std::string key = member.first.as<std::string>();
        const YAML::Node& value = member.second;
        if (!kNodeKeys.contains(key)) {
            faults->At(file, member.first.Mark(), fmt::format("a node has no \"{}\"", key));
        } else if (key == "rect") {
            if (!value.IsMap()) {
                faults->At(file, value.Mark(), "a rect is a map of anchors, pivot, position, size or offsets");
                continue;
            }
            const Json rect = YamlToJson(value);
            for (const auto& [name, item] : rect.items()) {
                part.rect[name] = item;
            }
        } else if (key == "components") {
            if (!value.IsSequence()) {
                faults->At(file, value.Mark(), "components are a list");
                continue;
            }
            for (const YAML::Node& component : value) {
                ReadComponent(component, file, part);
            }
        } else if (key == "children") {
            if (!value.IsSequence()) {
                faults->At(file, value.Mark(), "children are a list");
                continue;
            }
            for (const YAML::Node& child : value) {
                part.children.push_back(ReadNode(child, file, depth + 1));
            }
        } else if (key != "include" && key != "style" && key != "nodes") {
            // Kept whole, so when parts are merged a list such as scale is replaced, not blended
            // item by item.
            part.members[key] = YamlToJson(value);
        }
    }
    return part;
}

// Accepts a bare class, "Image", or a map with exactly one entry, "Image: {...}".
void TemplateCompiler::ReadComponent(const YAML::Node& node, const std::string& file, Part& into) {
    Component component;
    component.at = PlaceOf(file, node);
    YAML::Node fields;
    if (node.IsScalar()) {
        component.className = node.Scalar();
    } else if (node.IsMap() && node.size() == 1) {
        component.className = node.begin()->first.as<std::string>();
        fields = node.begin()->second;
    } else {
        faults->At(file, node.Mark(), "a component is its class, or its class and a map of fields: \"Image: {...}\"");
        return;
    }
    // "Image:" with nothing after the colon gives a null value and counts as a component without
    // fields.
    if (fields && !fields.IsNull()) {
        if (!fields.IsMap()) {
            faults->At(file, fields.Mark(), fmt::format("the fields of {} are a map", component.className));
            return;
        }
        for (const auto& field : fields) {
            const std::string name = field.first.as<std::string>();
            // Both objects must get the same keys, because Merge looks up the place of each field
            // it copies without checking that there is one.
            component.fields[name] = YamlToJson(field.second);
            component.fieldsAt[name] = PlaceOf(file, field.first);
        }
    }
    Part own;
    own.components.push_back(std::move(component));
    Merge(into, own);
}

// A style is stored only after it has been read. One that names itself is therefore not found here
// and is read again one level deeper, until ReadNode stops at kDeepest.
const TemplateCompiler::Part* TemplateCompiler::Style(const std::string& name, const std::string& file,
                                                      const YAML::Mark& from, int depth) {
    const std::string stylesFile = fmt::format("templates/{}", kStylesFile);
    if (!styles) {
        // When the file cannot be read an empty map takes its place, so it is parsed, and its
        // failure reported, only once.
        styles = Parse(stylesFile).value_or(YAML::Node(YAML::NodeType::Map));
    }
    if (const auto done = stylesRead.find(name); done != stylesRead.end()) {
        return &done->second;
    }
    const YAML::Node style = styles->IsMap() ? (*styles)[name] : YAML::Node();
    if (!style) {
        faults->At(file, from, fmt::format("no style is called \"{}\"", name));
        return nullptr;
    }
    Part part = ReadNode(style, stylesFile, depth + 1);
    // A style's own place would hide the node's, which is where a fault is mended.
    part.at.clear();
    return &(stylesRead[name] = std::move(part));
}

// Lays over on top of base key by key; what over does not mention stays. For rect, the erasing has
// to come before the copying, or the position and size that over brings along would be lost too.
void TemplateCompiler::Merge(Part& base, const Part& over) {
    for (const auto& [key, value] : over.members.items()) {
        base.members[key] = value;
    }
    // New anchors start the rectangle afresh: a place measured from the old ones would mean something else, and so
    // would a size once the anchors stretch.
    if (over.rect.contains("anchors") || over.rect.contains("anchorMin") || over.rect.contains("anchorMax")) {
        for (const char* key :
             {"anchors", "anchorMin", "anchorMax", "position", "anchoredPosition", "offsetMin", "offsetMax"}) {
            base.rect.erase(key);
        }
        // With a base size of [100, 40], new anchors of "stretch" drop that size, while anchors
        // that meet in a point keep it.
        if (Stretches(over.rect)) {
            base.rect.erase("size");
            base.rect.erase("sizeDelta");
        }
    }
    for (const auto& [key, value] : over.rect.items()) {
        base.rect[key] = value;
    }
    // Indexes into base.components that are already taken, so that two components of one class in
    // over do not land on the same one in base. They are indexes and not pointers because
    // push_back may move the elements.
    std::set<size_t> matched;
    for (const Component& component : over.components) {
        auto same = std::ranges::find_if(base.components, [&](const Component& each) {
            return each.className == component.className && !matched.contains(&each - base.components.data());
        });
        if (same == base.components.end()) {
            base.components.push_back(component);
            matched.insert(base.components.size() - 1);
            continue;
        }
        // The component keeps its place in the list and its own "at"; only the fields that over
        // names change, each bringing the place where it was written.
        matched.insert(same - base.components.begin());
        for (const auto& [key, value] : component.fields.items()) {
            same->fields[key] = value;
            same->fieldsAt[key] = component.fieldsAt[key];
        }
    }
    // Children are added after those already there and never matched by name. Changing an
    // inherited child takes a path under nodes.
    base.children.insert(base.children.end(), over.children.begin(), over.children.end());
    if (!over.at.empty()) {
        base.at = over.at;
    }
}

// For "body/title" the first round finds the child body and leaves "title", and the second finds
// title within it. Among children with the same name the first is taken, and a missing step gives
// null. The pointer leads into part's own children, so it holds only until those lists change.
TemplateCompiler::Part* TemplateCompiler::FindPath(Part& part, std::string_view path) {
    Part* current = &part;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty steps and "." stay where they are, so "." names the node itself and "a//b" is the
        // same as "a/b".
        if (step.empty() || step == ".") {
            continue;
        }
        const auto child = std::ranges::find_if(current->children, [&](const Part& each) {
            const auto name = each.members.find("name");
            return name != each.members.end() && name->is_string() && name->get<std::string>() == step;
        });
        current = child == current->children.end() ? nullptr : &*child;
    }
    return current;
}

// Writes the node and then its children by recursion. An empty rect, place, component list or
// child list is left out altogether, but a name is always written, "Node" if none was given.
Json TemplateCompiler::ToJson(const Part& part) {
    Json node = Json::object();
    node["name"] = part.members.value("name", Json("Node"));
    for (const auto& [key, value] : part.members.items()) {
        if (key != "name") {
            node[key] = value;
        }
    }
    if (!part.rect.empty()) {
        node["rect"] = part.rect;
    }
    if (!part.at.empty()) {
        node["at"] = part.at;
    }
    if (!part.components.empty()) {
        Json& components = node["components"] = Json::array();
        for (const Component& component : part.components) {
            Json& each = components.emplace_back(Json::object());
            each["class"] = component.className;
            if (!component.fields.empty()) {
                each["fields"] = component.fields;
                each["fieldsAt"] = component.fieldsAt;
            }
            each["at"] = component.at;
        }
    }
    if (!part.children.empty()) {
        Json& children = node["children"] = Json::array();
        for (const Part& child : part.children) {
            children.push_back(ToJson(child));
        }
    }
    return node;
}

} // namespace Pack
