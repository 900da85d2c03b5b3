/*
 * Turns template JSON into a node tree and writes a live tree back in the same form. A builder
 * first makes every node and component, keeping each component's fields in a pending list, and
 * reads those fields in a second pass, because a path may name a node that comes later in the
 * text. Build logs the faults it collects and attaches the finished tree. Check runs the same
 * passes with asset lookups in place of loading, adds each component's own validation and returns
 * the faults. Clone is a write followed by a build, so whatever the writer emits must be something
 * the builder accepts.
 */
#include "engine/assets/Template.h"

#include <typeindex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Velmora {

// A declaration is enough here, since the class is only named inside a shared_ptr for its typeid.
class AudioClip;

namespace Templates {
namespace {

// Points at the names the caller of Check passed in, so it is valid only for the length of that
// call.
const CheckNames* currentCheck = nullptr;

/// The asset kind of a field that holds an asset, so that the check can look its name up instead of loading it.
std::optional<AssetKind> AssetKindOf(const std::type_info& type) {
    // Keyed by the exact static type of the field. A field type missing here gives nullopt and is
    // read in the normal way during a check, so a new kind of asset handle needs an entry.
    static const std::unordered_map<std::type_index, AssetKind> kinds = {
        {typeid(SpriteRef), AssetKind::Sprite},
        {typeid(MaterialRef), AssetKind::Material},
        {typeid(std::shared_ptr<AudioClip>), AssetKind::Audio},
    };
    const auto found = kinds.find(type);
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

struct NamedAnchors {
    std::string_view name;
    Vec4 anchors;
};

// Each entry holds the minimum corner in x and y and the maximum corner in z and w, with y growing
// upwards. "stretchTop" is {0, 1, 1, 1}: from (0, 1) to (1, 1), the full width along the top edge.
// The names are repeated in the message in ReadAnchors4, so the two lists must change together.
constexpr std::array kNamedAnchors{
    NamedAnchors{"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    NamedAnchors{"stretch", {0, 0, 1, 1}},
    NamedAnchors{"top", {0.5f, 1, 0.5f, 1}},
    NamedAnchors{"bottom", {0.5f, 0, 0.5f, 0}},
    NamedAnchors{"left", {0, 0.5f, 0, 0.5f}},
    NamedAnchors{"right", {1, 0.5f, 1, 0.5f}},
    NamedAnchors{"topLeft", {0, 1, 0, 1}},
    NamedAnchors{"topRight", {1, 1, 1, 1}},
    NamedAnchors{"bottomLeft", {0, 0, 0, 0}},
    NamedAnchors{"bottomRight", {1, 0, 1, 0}},
    NamedAnchors{"stretchTop", {0, 1, 1, 1}},
    NamedAnchors{"stretchBottom", {0, 0, 1, 0}},
    NamedAnchors{"stretchLeft", {0, 0, 0, 1}},
    NamedAnchors{"stretchRight", {1, 0, 1, 1}},
    NamedAnchors{"stretchWidth", {0, 0.5f, 1, 0.5f}},
    NamedAnchors{"stretchHeight", {0.5f, 0, 0.5f, 1}},
};

/// Finds what handle fields name, relative to the node that carries the field.
class TemplateContext : public FieldContext {
public:
    explicit TemplateContext(Node& root) : root(&root) {}

    bool IsStrict() const override { return true; }

    // A leading slash starts at the root, anything else at the base node, which has to be set
    // before a relative path is looked up. A path that climbs out of the root's tree finds
    // nothing.
    Object* FindObject(std::string_view path, bool (*fits)(Object&)) override {
        Node* found = path.starts_with('/') ? root->Find(path.substr(1)) : base->Find(path);
        if (!found || !found->IsInside(*root)) {
            return nullptr;
        }
        // The node itself is tried before its components, and the first component that fits wins.
        // With two components of a fitting class on one node, a path can reach only the earlier
        // one.
        if (fits(*found)) {
            return found;
        }
        for (int index = 0; index < found->ComponentCount(); ++index) {
            if (fits(*found->ComponentAt(index))) {
                return found->ComponentAt(index);
            }
        }
        return nullptr;
    }

    // Gives a path from the root with a leading slash, so the result doesn't depend on the base
    // node and the writer never has to set one. Objects that are neither node nor component, or
    // lie outside the root, give an empty path.
    std::string PathOf(const Object& object) override {
        const auto* component = dynamic_cast<const Component*>(&object);
        const Node* node = component ? &component->GetNode() : dynamic_cast<const Node*>(&object);
        if (!node || !node->IsInside(*root)) {
            return {};
        }
        std::string path;
        // Climbs to the root and puts each name in front: "Close", then "Body/Close", returned as
        // "/Body/Close". The root's own name is left out. The check above guarantees that the
        // climb meets the root.
        for (; node != root; node = node->Parent()) {
            path = path.empty() ? node->Name() : node->Name() + '/' + path;
        }
        return '/' + path;
    }

    Node* root;
    // The node whose component is being read; Make moves it on before each component's fields.
    Node* base = nullptr;
};

/// A component made while the tree was built, waiting for its fields until every node stands.
struct Pending {
    Component* component;
    std::string className;
    // Points into the parsed document and is null when the component has no "fields". The document
    // must outlive the entry and stay unchanged.
    const Json* fields;
    // The optional "fieldsAt" object, which maps a field's name to the place it was written.
    const Json* fieldPlaces;
    std::string place;
    std::string path;
};

/// One pass over a template, for Build or for Check.
class Builder {
public:
    // A null check means a real build: assets are loaded and Validate isn't called. The source
    // text is only viewed, so it must outlive the builder.
    Builder(std::string_view source, const CheckNames* check) : source(source), check(check) {}

    // Returns null only when the text doesn't parse or its top isn't an object. Other faults are
    // collected and the tree is still returned without the parts that failed.
    std::unique_ptr<Node> Make(std::string_view json) {
        JsonDocument document;
        try {
            document = JsonDocument::Parse(json);
        } catch (const JsonError& error) {
            Fault("", "", fmt::format("not JSON: {}", error.what()));
            return nullptr;
        }
        const Json& top = document.Reader().Value();
        if (!top.is_object()) {
            Fault("", "", "a template is one node, written as an object");
            return nullptr;
        }
        std::unique_ptr<Node> root = MakeNode(top, nullptr, "");
        TemplateContext context(*root);
        // Every node stands by now, so a field on the first node can name the last one. The base
        // follows the component because relative paths start at its node.
        for (const Pending& pending : pendings) {
            context.base = &pending.component->GetNode();
            ReadFields(pending, context);
        }
        if (check) {
            // A separate loop, so that a component is validated only after the fields of all the
            // others have been read too.
            for (const Pending& pending : pendings) {
                std::vector<std::string> found;
                RunGuarded([&] { pending.component->Validate(found); });
                for (const std::string& fault : found) {
                    Fault(pending.place, pending.path, fmt::format("{}: {}", pending.className, fault));
                }
            }
        }
        // They point into the document, which ends with this call.
        pendings.clear();
        return root;
    }

    std::vector<std::string> faults;

private:
    // Builds "place: source > path: message", for example "menu.yaml:12: menu > Panel/Close: ...",
    // and drops the place or the path when it is empty.
    void Fault(std::string_view place, std::string_view path, std::string_view message) {
        const std::string where = path.empty() ? std::string(source) : fmt::format("{} > {}", source, path);
        faults.push_back(place.empty() ? fmt::format("{}: {}", where, message)
                                       : fmt::format("{}: {}: {}", place, where, message));
    }

    static std::string PlaceOf(const Json& object, std::string_view fallback) {
        const auto at = object.find("at");
        return at != object.end() && at->is_string() ? at->get<std::string>() : std::string(fallback);
    }

    // Makes one node and, by recursion, those below it. Only the root comes back to the caller;
    // for a child the result is null, because its parent already owns it.
    std::unique_ptr<Node> MakeNode(const Json& spec, Node* parent, std::string_view parentPath) {
        const std::string place = PlaceOf(spec, "");
        std::string name = "Node";
        // The name is read ahead of the loop because the paths of components and children need it,
        // wherever it stands among the members. A missing or unsuitable name leaves "Node".
        if (const auto found = spec.find("name"); found != spec.end() && found->is_string()) {
            name = found->get<std::string>();
        }
        const std::string path = parentPath.empty() ? name : fmt::format("{}/{}", parentPath, name);
        auto node = std::make_unique<Node>(name);
        // Kept because the unique_ptr is empty once the node has been attached to its parent.
        Node* raw = node.get();
        if (parent) {
            // An unattached parent runs no hooks, so this only links the two.
            Node::Attach(std::move(node), parent);
        }

        for (const auto& [key, value] : spec.items()) {
            try {
                // No context is passed, since a node's own members never refer to other nodes;
                // only component fields do.
                const JsonReader reader(value);
                // Both were used above, so here only a wrong type is reported.
                if (key == "name" || key == "at") {
                    if (!value.is_string()) {
                        reader.Expected("a text");
                    }
                } else if (key == "active") {
                    raw->SetActive(reader.AsBool());
                } else if (key == "tag") {
                    raw->tag = reader.AsString();
                } else if (key == "rect") {
                    ReadRect(*raw, reader);
                } else if (key == "scale") {
                    Vec2 scale{1};
                    ReadValue(reader, scale);
                    raw->SetScale(scale);
                } else if (key == "rotation") {
                    raw->SetRotation(static_cast<float>(reader.AsNumber()));
                } else if (key == "depth") {
                    // The start values are the resting pose, with a z scale of 1 rather than 0.
                    // The writer compares against the same four numbers.
                    Vec4 depth{0, 0, 0, 1};
                    ReadValue(reader, depth);
                    raw->SetLocalPositionZ(depth.x);
                    raw->SetRotationX(depth.y);
                    raw->SetRotationY(depth.z);
                    raw->SetScaleZ(depth.w);
                } else if (key == "components") {
                    reader.ForEachItem([&](JsonReader item) { MakeComponent(item.Value(), *raw, place, path); });
                } else if (key == "children") {
                    reader.ForEachItem([&](JsonReader item) {
                        if (!item.IsObject()) {
                            item.Expected("a node");
                        }
                        MakeNode(item.Value(), raw, path);
                    });
                } else {
                    Fault(place, path, fmt::format("a node has no \"{}\"", key));
                }
            } catch (const std::exception& error) {
                // A failure costs only the member it happened in. Nested nodes catch their own, so
                // a bad "rect" in a child is reported under the child's path and not as a fault of
                // "children".
                Fault(place, path, fmt::format("{}: {}", key, error.what()));
            }
        }
        return parent ? nullptr : std::move(node);
    }

    /// In a fixed order, whatever the order written: the anchors, then what is measured from them.
    void ReadRect(Node& node, JsonReader rect) {
        if (!rect.IsObject()) {
            rect.Expected("a rectangle");
        }
        static constexpr std::array kOrder{"anchors", "anchorMin",        "anchorMax", "pivot",     "sizeDelta",
                                           "size",    "anchoredPosition", "position",  "offsetMin", "offsetMax"};
        // Names are checked before anything is set, so an unknown one leaves the whole rectangle
        // as it was.
        rect.ForEachMember([&](const std::string& key, JsonReader) {
            if (std::ranges::find(kOrder, key) == kOrder.end()) {
                throw JsonError(fmt::format("a rectangle has no \"{}\"", key));
            }
        });
        // Held back until the loop is over, because both are set in one call and a missing one is
        // taken from the node as its anchors, pivot, size and position leave it.
        std::optional<Vec2> offsetMin, offsetMax;
        for (const std::string_view key : kOrder) {
            const std::optional<JsonReader> value = rect.Member(key);
            if (!value) {
                continue;
            }
            try {
                if (key == "anchors") {
                    // Later keys refine this one: "stretch" gives (0, 0) to (1, 1), and an
                    // "anchorMin" of [0, 0.5] beside it then moves only the minimum, leaving (0,
                    // 0.5) to (1, 1).
                    const Vec4 anchors = ReadAnchors4(*value);
                    node.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
                    continue;
                }
                Vec2 vector{0};
                ReadValue(*value, vector);
                if (key == "anchorMin") {
                    node.SetAnchors(vector, node.AnchorMax());
                } else if (key == "anchorMax") {
                    node.SetAnchors(node.AnchorMin(), vector);
                } else if (key == "pivot") {
                    node.SetPivot(vector);
                } else if (key == "sizeDelta" || key == "size") {
                    node.SetSizeDelta(vector);
                } else if (key == "anchoredPosition" || key == "position") {
                    node.SetAnchoredPosition(vector);
                } else if (key == "offsetMin") {
                    offsetMin = vector;
                } else {
                    offsetMax = vector;
                }
            } catch (const JsonError& error) {
                // Adds the key here, and MakeNode puts "rect" in front, so the message reads
                // "rect: pivot: ...".
                throw JsonError(fmt::format("{}: {}", key, error.what()));
            }
        }
        if (offsetMin || offsetMax) {
            node.SetOffsets(offsetMin.value_or(node.OffsetMin()), offsetMax.value_or(node.OffsetMax()));
        }
    }

    static Vec4 ReadAnchors4(JsonReader value) {
        if (value.IsString()) {
            const std::string name = value.AsString();
            const auto named = std::ranges::find(kNamedAnchors, name, &NamedAnchors::name);
            if (named != kNamedAnchors.end()) {
                return named->anchors;
            }
            // Text without a comma can only be a misspelt name, so it gets the message that lists
            // the names. Text with a comma goes on to ReadValue, which reads or refuses it as
            // numbers.
            if (name.find(',') == std::string::npos) {
                value.Expected("anchors: four numbers or one of center, stretch, top, bottom, left, right, topLeft, "
                               "topRight, bottomLeft, bottomRight, stretchTop, stretchBottom, stretchLeft, "
                               "stretchRight, stretchWidth, stretchHeight");
            }
        }
        Vec4 anchors{0};
        ReadValue(value, anchors);
        return anchors;
    }

    // Adds the component to its node at once but leaves its fields for ReadFields. A component
    // without a class, or of an unknown one, is reported and not added.
    void MakeComponent(const Json& spec, Node& node, const std::string& nodePlace, const std::string& path) {
        // A component without its own "at" is reported at the place of its node.
        const std::string place = spec.is_object() ? PlaceOf(spec, nodePlace) : nodePlace;
        const auto className = spec.is_object() ? spec.find("class") : spec.end();
        if (className == spec.end() || !className->is_string()) {
            Fault(place, path, "a component is {\"class\": name, \"fields\": {...}}");
            return;
        }
        const std::string name = className->get<std::string>();
        const ComponentType* type = ComponentType::Find(name);
        if (!type) {
            Fault(place, path, fmt::format("no component is called \"{}\"", name));
            return;
        }
        // An unknown member is reported but doesn't stop the component. The usual case is a field
        // written beside "class" instead of under "fields".
        for (const auto& [key, value] : spec.items()) {
            if (key != "class" && key != "fields" && key != "at" && key != "fieldsAt") {
                Fault(place, path,
                      fmt::format("{}: a component has no \"{}\"; its fields go under \"fields\"", name, key));
            }
        }
        // The node owns the component; the pending entry holds a plain pointer, which stays good
        // because Make keeps the root alive while it reads the fields.
        Component* component = node.AddComponent(type->create());
        const auto fields = spec.find("fields");
        const auto fieldPlaces = spec.find("fieldsAt");
        pendings.push_back({component, name, fields == spec.end() ? nullptr : &*fields,
                            fieldPlaces == spec.end() ? nullptr : &*fieldPlaces, place, path});
    }

    void ReadFields(const Pending& pending, TemplateContext& context) {
        if (!pending.fields || pending.fields->is_null()) {
            return;
        }
        if (!pending.fields->is_object()) {
            Fault(pending.place, pending.path, fmt::format("{}: its fields are an object", pending.className));
            return;
        }
        const FieldList fields = pending.component->Fields();
        for (const auto& [key, value] : pending.fields->items()) {
            // The most exact place wins: the field's entry in "fieldsAt", then the component's
            // "at", then the node's.
            std::string place = pending.place;
            if (pending.fieldPlaces && pending.fieldPlaces->is_object()) {
                if (const auto at = pending.fieldPlaces->find(key);
                    at != pending.fieldPlaces->end() && at->is_string()) {
                    place = at->get<std::string>();
                }
            }
            const Field* field = fields.Find(key);
            if (!field) {
                Fault(place, pending.path, fmt::format("{} has no field \"{}\"", pending.className, key));
                continue;
            }
            try {
                const JsonReader reader(value, &context);
                if (check) {
                    // During a check the asset's name is looked up and the field isn't read, so
                    // Validate later sees it as the new component had it.
                    if (const std::optional<AssetKind> kind = AssetKindOf(*field->type)) {
                        CheckAsset(*kind, reader, place, pending, key);
                        continue;
                    }
                }
                field->Read(reader);
            } catch (const std::exception& error) {
                // A codec's own failure counts as the value not fitting, so one bad field spoils no other.
                Fault(place, pending.path, fmt::format("{}.{}: {}", pending.className, key, error.what()));
            }
        }
    }

    void CheckAsset(AssetKind kind, JsonReader reader, const std::string& place, const Pending& pending,
                    std::string_view key) {
        // A blank asset is allowed and isn't a fault. A value that isn't text makes AsString
        // throw, which the caller's catch reports for this field.
        if (reader.IsBlank()) {
            return;
        }
        const std::string name = reader.AsString();
        if (check->asset && !check->asset(kind, name)) {
            Fault(place, pending.path,
                  fmt::format("{}.{}: no {} is called \"{}\"", pending.className, key, EnumName(kind), name));
        }
    }

    std::string_view source;
    const CheckNames* check;
    std::vector<Pending> pendings;
};

/// Writes a live tree back in the template form, naming nodes and components inside it by their paths from its root.
class Writer {
public:
    // The context takes a mutable node because building needs one; asking it for a path changes
    // nothing.
    explicit Writer(const Node& root) : root(root), context(const_cast<Node&>(root)) {}

    std::string Text() {
        JsonDocument document;
        WriteNode(root, document.Writer(&context));
        return document.ToText();
    }

private:
    void WriteNode(const Node& node, JsonWriter out) {
        out.BeginObject();
        out.AddMember("name").SetString(node.Name());
        // The node's own switch, not that of its parents, so a copy made under an active parent
        // keeps the right state. Active is the default and is left out, as are an empty tag and a
        // resting depth.
        if (!node.IsActiveSelf()) {
            out.AddMember("active").SetBool(false);
        }
        if (!node.tag.empty()) {
            out.AddMember("tag").SetString(node.tag);
        }
        // The order of these members is free, since ReadRect applies them in its own.
        JsonWriter rect = out.AddMember("rect");
        rect.BeginObject();
        WriteValue(rect.AddMember("anchorMin"), node.AnchorMin());
        WriteValue(rect.AddMember("anchorMax"), node.AnchorMax());
        WriteValue(rect.AddMember("pivot"), node.Pivot());
        WriteValue(rect.AddMember("size"), node.SizeDelta());
        WriteValue(rect.AddMember("position"), node.AnchoredPosition());
        WriteValue(out.AddMember("scale"), node.Scale());
        out.AddMember("rotation").SetNumber(node.Rotation());
        const Vec4 depth{node.LocalPositionZ(), node.RotationX(), node.RotationY(), node.ScaleZ()};
        if (depth != Vec4{0, 0, 0, 1}) {
            WriteValue(out.AddMember("depth"), depth);
        }

        JsonWriter components = out.AddMember("components");
        components.BeginArray();
        for (int index = 0; index < node.ComponentCount(); ++index) {
            Component& component = *node.ComponentAt(index);
            const ComponentType* type = component.RegisteredType();
            if (!type) {
                Log::Warning(fmt::format("[Templates]: {} has a component of a class that templates do not know, "
                                         "which a copy leaves out",
                                         node.Path()));
                continue;
            }
            JsonWriter item = components.AddItem();
            item.BeginObject();
            item.AddMember("class").SetString(type->name);
            // Handle fields get their paths from the context given to the document's writer. They
            // start at this tree's root, so they still hold when the copy stands elsewhere.
            component.Fields().Write(item.AddMember("fields"));
        }
        JsonWriter children = out.AddMember("children");
        children.BeginArray();
        for (const Node* child : node.Children()) {
            WriteNode(*child, children.AddItem());
        }
    }

    const Node& root;
    TemplateContext context;
};

} // namespace

Node* Build(std::string_view json, Node* parent, std::string_view source) {
    Builder builder(source, nullptr);
    std::unique_ptr<Node> root = builder.Make(json);
    for (const std::string& fault : builder.faults) {
        Log::Error(fault);
    }
    // Attached only now, with all fields set and references bound, so hooks that run on attaching
    // see a complete tree.
    return root ? Node::Attach(std::move(root), parent) : nullptr;
}

std::vector<std::string> Check(std::string_view json, std::string_view source, const CheckNames& names) {
    // The previous value is put back afterwards, so a check started inside another one leaves the
    // outer names in force.
    const CheckNames* outer = std::exchange(currentCheck, &names);
    Builder builder(source, &names);
    // The returned tree is dropped at the end of this statement, while the names are still set for
    // anything its destructors ask.
    builder.Make(json);
    currentCheck = outer;
    // A member isn't moved by a plain return, so the move is spelled out to avoid copying the
    // list.
    return std::move(builder.faults);
}

std::string Write(const Node& node) {
    return Writer(node).Text();
}

// The original's path serves as the source name, so faults logged during the copy tell which node
// was being cloned.
Node* Clone(const Node& node, Node* parent) {
    return Build(Write(node), parent, node.Path());
}

const CheckNames* Checking() {
    return currentCheck;
}

} // namespace Templates
} // namespace Velmora
