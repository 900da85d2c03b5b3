#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "Common.h"

namespace Pack {

/// Turns the YAML sources of templates into the JSON that Templates::Build reads, laying in includes of shared pieces
/// and named styles, and noting where each node, component and field was written.
///
/// A node may say `include: shared/button` to start from that template, `style: title` (or a list) to lay named
/// styles from templates/styles.yaml over it, and `nodes: {PATH: {...}}` to change nodes within what it included.
/// A component written again on the same node merges its fields into the first of its class; children add up. New
/// anchors drop the place measured from the old ones, and the size too when they stretch.
class TemplateCompiler {
public:
    /// `root` is content/templates.
    TemplateCompiler(fs::path root, Faults& faults);

    /// The names of every template, as "windows/Shop".
    const std::vector<std::string>& Names() const { return names; }
    /// Null after adding the faults.
    std::optional<Json> Compile(const std::string& name);
    /// Every source file that the compiled templates read, for the digest.
    const std::set<std::string>& FilesRead() const { return filesRead; }

private:
    struct Component {
        std::string className;
        Json fields = Json::object();
        Json fieldsAt = Json::object();
        std::string at;
    };

    struct Part {
        Json members = Json::object();
        Json rect = Json::object();
        std::vector<Component> components;
        std::vector<Part> children;
        std::string at;
    };

    std::optional<Part> LoadTemplate(const std::string& name, const std::string& file, const YAML::Mark& from);
    std::optional<YAML::Node> Parse(const std::string& file);
    Part ReadNode(const YAML::Node& node, const std::string& file, int depth);
    Part ReadOwn(const YAML::Node& node, const std::string& file, int depth);
    void ReadComponent(const YAML::Node& node, const std::string& file, Part& into);
    const Part* Style(const std::string& name, const std::string& file, const YAML::Mark& from, int depth);
    static void Merge(Part& base, const Part& over);
    static Part* FindPath(Part& part, std::string_view path);
    static Json ToJson(const Part& part);

    fs::path root;
    Faults* faults;
    std::vector<std::string> names;
    std::map<std::string, std::optional<Part>> compiled;
    std::set<std::string> compiling;
    std::optional<YAML::Node> styles;
    std::map<std::string, Part> stylesRead;
    std::set<std::string> filesRead;
};

} // namespace Pack
