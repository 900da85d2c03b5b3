/*
 * Builds the content pack: Run makes a Build, whose All takes the sources kind by kind and then
 * writes the catalogue. Steps register their products through Add, and where making them is costly
 * they ask IsFresh whether the digest of the sources still matches the last run's stamp, calling
 * Made when it did not. The names, text keys and atlases gathered on the way feed the template
 * check, the aliases and the catalogue, so the steps depend on their order. Faults are collected
 * and the work goes on where it can; an exception ends the run and is reported as one more fault.
 */
#include "Pack.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <unistd.h>

#include <fmt/format.h>

#include "Art.h"
#include "Common.h"
#include "Tables.h"
#include "TemplateCompiler.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Enum.h"
#include "utils/BlockCipher.h"

namespace Pack {
namespace {

using Velmora::AssetKind;

// Lies in the output folder and maps the key of each product, such as "atlases/ui", to the digest
// of what it was made from.
constexpr std::string_view kStampsFile = ".stamps.json";
/// Changes whenever atlases would come out differently from the same sources, so that they are all made again.
constexpr int kArtFormat = 1;
// The folders that RemoveStale sweeps. The generators' folder must stay out of this list: its
// files are never passed to Produce, so a sweep would empty it and the drawings would be lost to
// the next run.
const std::vector<std::string> kProductFolders = {"atlases", "templates", "texts",    "tables", "sounds",
                                                  "fonts",   "materials", "pictures", "config", "skeletons"};
/// Where generators write what they make, kept between runs so that an unchanged one is not run again.
constexpr std::string_view kGeneratedFolder = "generated";

// One named asset on its way to the catalogue. Several entries may share a file, as the sprites of
// an atlas do, and aliases add entries for files that have one already.
struct Entry {
    AssetKind kind;
    std::string name;
    std::string file;
};

/// Everything one run knows and makes.
class Build {
public:
    // A stamps file that is missing or does not parse counts as empty, so nothing is fresh and the
    // stamped products are all made again. This is the normal course of a first run.
    Build(const Options& options, Result& result) : options(options), result(result), faults(result.faults) {
        try {
            stampsBefore = Json::parse(ReadFile(options.output / kStampsFile));
        } catch (const std::exception&) {
            stampsBefore = Json::object();
        }
    }

    // The order matters. Generators must fill generatedArt before Art reads it, and the steps that
    // name assets and text keys come before TemplatesStep, which checks against those names.
    // Addresses follows the templates, the catalogue follows the aliases, and RemoveStale needs
    // the full list of products. The stamps go last, so a run ended by an exception leaves the old
    // ones in place.
    void All() {
        Texts();
        TablesStep();
        ConfigTexts();
        Generators();
        Art();
        Pictures();
        Sounds();
        Fonts();
        Materials();
        TemplatesStep();
        Addresses();
        WriteCatalogue();
        RemoveStale();
        WriteFile(options.output / kStampsFile, stamps.dump(1));
    }

private:
    /// Whether a product made from what has this digest is there already. If not, the caller makes it and calls
    /// Made, which remembers the digest only when the product came out without faults.
    bool IsFresh(const std::string& key, const std::string& digest, const std::vector<std::string>& files) {
        // A matching digest is not enough, as someone may have deleted an output: each of the
        // files must also exist, and one missing file makes the whole product again.
        const bool fresh = stampsBefore.value(key, "") == digest && std::ranges::all_of(files, [&](const auto& file) {
                               return fs::exists(options.output / file);
                           });
        if (fresh) {
            // The new stamps start empty, so the digest has to be carried over here. A key that a
            // run neither keeps nor makes drops out of the stamps file.
            stamps[key] = digest;
            ++result.kept;
        }
        return fresh;
    }

    // The caller must take faultsBefore ahead of the work that can fail. A product with faults
    // still counts as redone, but has no stamp from here, so the next run tries it again.
    void Made(const std::string& key, const std::string& digest, size_t faultsBefore) {
        result.redone.push_back(key);
        if (faults.Count() == faultsBefore) {
            stamps[key] = digest;
        }
    }

    // Takes paths relative to the output folder with forward slashes, the form in which
    // RemoveStale looks them up. Products that are kept must be given here as well as new ones, or
    // they would be deleted.
    void Produce(const std::string& file) { produced.insert(file); }

    void Add(AssetKind kind, std::string name, std::string file) {
        Produce(file);
        // The set takes its copy of the name before the next line moves it away. A repeated name
        // collapses in the set but stays twice in the entries, which is how WriteCatalogue can
        // report it.
        names.insert({kind, name});
        entries.push_back({kind, std::move(name), std::move(file)});
    }

    std::string DigestOf(const std::string& folder, const std::vector<std::string>& files) {
        std::string all;
        for (const std::string& file : files) {
            // The file's name goes in beside the digest of its bytes, so renaming a file changes
            // the result even when its content does not. The order of the list counts too, so
            // callers pass sorted or fixed lists. A file that cannot be read throws.
            all += file + '\n' + Md5Hex(ReadFile(options.content / folder / file)) + '\n';
        }
        return Md5Hex(all);
    }

    void Texts();
    void TablesStep();
    void ConfigTexts();
    void Generators();
    void Art();
    void Pictures();
    void Sounds();
    void Fonts();
    void Materials();
    void TemplatesStep();
    void Addresses();
    void WriteCatalogue();
    void RemoveStale();

    // Both references belong to the caller of Run and must outlive the Build.
    const Options& options;
    Result& result;
    // Writes straight into result.faults, so its count also covers what the helpers and the
    // compiler report through it.
    Faults faults;
    // The stamps of the last run are only read; those of this run are gathered apart and replace
    // them at the end.
    Json stampsBefore;
    Json stamps = Json::object();
    // In the order they were added, repeats included. Addresses keeps pointers into this vector
    // for a while, during which nothing may be added.
    std::vector<Entry> entries;
    std::vector<Atlas> atlases;
    // What templates may refer to, by kind and name, so a sprite and a sound may share a name.
    std::set<std::pair<AssetKind, std::string>> names;
    // The transparent comparison lets the template check look up a string_view without building a
    // string.
    std::set<std::string, std::less<>> textKeys;
    std::set<std::string> produced;
    /// The assets whose last word does not stand for them in the address table.
    std::vector<std::string> unaddressed;
    /// The art groups that a generator drew, each to the folder that holds its art/ folder.
    std::map<std::string, fs::path> generatedArt;
};

// Gives a set, so neither order nor repetition counts: "{0} of {1}" and "{1}: {0}, {0}" have the
// same placeholders. Braces around anything but digits are left out.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> found;
    static const std::regex placeholder(R"(\{\d+\})");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
         ++match) {
        found.insert(match->str());
    }
    return found;
}

// Each cell is quoted, so commas and line breaks in a text stay inside it. A quote within is
// doubled: a "b" c becomes "a ""b"" c".
std::string QuotedCell(const std::string& text) {
    std::string cell = "\"";
    for (const char c : text) {
        cell += c;
        if (c == '"') {
            cell += '"';
        }
    }
    return cell + '"';
}

/// Key, then the languages in the order of the text record.
std::string TextTable(const std::map<std::string, Json>& byLanguage) {
    // This order differs from that of Languages() and fixes the columns, so the two lists cannot
    // be merged. They must hold the same codes, since at() below throws for a language that Texts
    // did not set up.
    static const std::vector<std::string> columns = {"en", "de", "kr", "fr", "es", "pt", "it", "jp"};
    std::string table = "TextKey," + fmt::format("{}", fmt::join(columns, ",")) + "\n";
    // The English texts decide which rows there are. Json keeps the order of insertion, so the
    // rows follow the sorted files and the keys within them.
    for (const auto& [key, text] : byLanguage.at("en").items()) {
        table += QuotedCell(key);
        for (const std::string& language : columns) {
            const Json& texts = byLanguage.at(language);
            table += "," + QuotedCell(texts.contains(key) ? texts[key].get<std::string>() : std::string());
        }
        table += "\n";
    }
    return table;
}

// Gathers the texts of all files into one object a language, checking each key for repeats,
// missing languages and differing placeholders. The outputs are written together, and only when no
// text has a fault.
void Build::Texts() {
    const std::vector<std::string> files = FilesBelow(options.content / "texts", {".yaml"});
    const size_t faultsBefore = faults.Count();
    std::map<std::string, Json> byLanguage;
    // Each language gets its object up front. It serves as the list of known languages below, and
    // gives each one a file even when there are no texts.
    for (const std::string& language : Languages()) {
        byLanguage[language] = Json::object();
    }
    std::map<std::string, std::string> firstPlace;
    for (const std::string& name : files) {
        const std::string file = "texts/" + name;
        const std::optional<YAML::Node> loaded = LoadYaml(options.content / file, file, faults);
        if (!loaded) {
            continue;
        }
        const YAML::Node& document = *loaded;
        if (!document.IsMap()) {
            faults.At(file, document.Mark(), "texts are a map of keys, each to a map of languages");
            continue;
        }
        for (const auto& text : document) {
            const std::string key = text.first.as<std::string>();
            const YAML::Mark& at = text.first.Mark();
            // The map spans all files, so a key repeated in another file is caught as well.
            // emplace leaves the first place in the map, and the message points back to it.
            if (const auto [earlier, added] = firstPlace.emplace(key, PlaceOf(file, text.first)); !added) {
                faults.At(file, at, fmt::format("\"{}\" was given already at {}", key, earlier->second));
                continue;
            }
            // The key is known from here on even if its translations turn out faulty, so that
            // templates using it do not raise a second fault for the same mistake.
            textKeys.insert(key);
            if (!text.second.IsMap()) {
                faults.At(file, at, fmt::format("\"{}\" maps each language to its text", key));
                continue;
            }
            std::set<std::string> seen;
            // The first text that is not blank sets the placeholders that the others must have. An
            // unset optional means that none was seen yet, which differs from a text with no
            // placeholders at all.
            std::optional<std::set<std::string>> placeholders;
            for (const auto& translation : text.second) {
                const std::string language = translation.first.as<std::string>();
                const YAML::Mark& where = translation.first.Mark();
                if (!byLanguage.contains(language)) {
                    faults.At(file, where,
                              fmt::format("\"{}\": \"{}\" is none of the languages ({})", key, language,
                                          fmt::join(Languages(), ", ")));
                    continue;
                }
                // Noted before the text is looked at, so an empty translation is reported as empty
                // and not also as missing.
                seen.insert(language);
                // A list or map in place of a text is taken as empty and gets the same fault.
                const std::string value = translation.second.IsScalar() ? translation.second.Scalar() : "";
                if (value.find_first_not_of(" \t\r\n") == std::string::npos) {
                    faults.At(file, where, fmt::format("\"{}\" has an empty {} text", key, language));
                    continue;
                }
                const std::set<std::string> here = PlaceholdersOf(value);
                if (!placeholders) {
                    placeholders = here;
                } else if (here != *placeholders) {
                    const auto list = [](const std::set<std::string>& set) {
                        return set.empty() ? std::string("none") : fmt::format("{}", fmt::join(set, " "));
                    };
                    faults.At(file, where,
                              fmt::format("\"{}\": the {} text has placeholders {} where the others have {}", key,
                                          language, list(here), list(*placeholders)));
                }
                byLanguage[language][key] = value;
            }
            for (const std::string& language : Languages()) {
                if (!seen.contains(language)) {
                    faults.At(file, at, fmt::format("\"{}\" has no {} text", key, language));
                }
            }
        }
    }
    std::vector<std::string> outputs;
    // The outputs are registered before it is known whether they will be written, so that kept
    // ones enter the catalogue and RemoveStale spares the last good files when there are faults.
    for (const std::string& language : Languages()) {
        outputs.push_back(fmt::format("texts/{}.json", language));
        Add(AssetKind::Text, "texts/" + language, outputs.back());
    }
    // The same texts as one table, a row a key, for the text library of the game.
    outputs.push_back("tables/TextConfig.csv");
    Add(AssetKind::Table, "TextConfig", outputs.back());
    const std::string digest = DigestOf("texts", files);
    // The faults are tested first, so IsFresh does not carry an old stamp over a faulty run, and
    // the next run writes the texts again.
    if (faults.Count() != faultsBefore || IsFresh("texts", digest, outputs)) {
        return;
    }
    for (auto& [language, texts] : byLanguage) {
        WriteFile(options.output / fmt::format("texts/{}.json", language), texts.dump(1));
    }
    WriteFile(options.output / "tables/TextConfig.csv", TextTable(byLanguage));
    Made("texts", digest, faultsBefore);
}

// Reads all the tables before copying one, because references run from table to table. A fault in
// one table holds back the copies of all.
void Build::TablesStep() {
    const std::vector<std::string> files = FilesBelow(options.content / "tables", {".csv"});
    const size_t faultsBefore = faults.Count();
    std::map<std::string, Table> tables;
    for (const std::string& name : files) {
        const std::string file = "tables/" + name;
        if (std::optional<Table> table = ReadTable(ReadFile(options.content / file), file, faults)) {
            tables.emplace(StripExtension(name), std::move(*table));
        }
        // A table that could not be read is still registered, so templates that name it are not
        // faulted for that.
        Add(AssetKind::Table, StripExtension(name), file);
    }
    const fs::path references = options.content / "tables/references.yaml";
    if (fs::exists(references)) {
        CheckReferences(tables, references, "tables/references.yaml", faults);
    }
    for (const std::string& name : files) {
        const std::string file = "tables/" + name;
        const std::string digest = Md5Hex(ReadFile(options.content / file));
        // Each table has its own stamp, so changing one copies just that one. The sources are
        // copied byte for byte; the parsed form serves the check.
        if (faults.Count() != faultsBefore || IsFresh(file, digest, {file})) {
            continue;
        }
        WriteFile(options.output / file, ReadFile(options.content / file));
        Made(file, digest, faultsBefore);
    }
}

/// The texts of content/config: the feature table becomes a JSON array of {Key, Value} and, like the white list,
/// is encrypted with the configuration key of content/settings.json, in every build; the ad revenue segments stay
/// plain.
void Build::ConfigTexts() {
    const fs::path folder = options.content / "config";
    if (!fs::exists(folder)) {
        return;
    }
    // One count serves all the products below. After a fault in one, those that follow are still
    // made, but Made gives them no stamp, so the next run makes them again.
    const size_t faultsBefore = faults.Count();
    std::string key;
    try {
        key = Json::parse(ReadFile(options.content / "settings.json")).value("configKey", "");
    } catch (const std::exception& error) {
        faults.At("settings.json", 0, error.what());
    }
    // A settings file that could not be read leaves the key empty and ends here too. Nothing is
    // registered or written without a key of this length.
    if (key.size() != 32) {
        faults.At("settings.json", 0, "\"configKey\" is 32 letters and digits");
        return;
    }
    // A failure becomes a fault against the source and gives an empty text. The fault then keeps
    // Made from stamping the product.
    const auto encrypt = [&](const std::string& file, const std::string& plain) {
        try {
            return Velmora::BlockCipher::Aes(Velmora::BlockCipher::Direction::Encrypt, plain, key);
        } catch (const std::exception& error) {
            faults.At(file, 0, error.what());
            return std::string();
        }
    };
    struct Product {
        std::string name, source, output;
    };
    const std::vector<Product> products = {
        {"FeatureConfig", "config/FeatureConfig.csv", "config/FeatureConfig.bytes"},
        {"WhiteList", "config/WhiteList.json", "config/WhiteList.bytes"},
        {"ads_revenue_segment", "config/ads_revenue_segment.csv", "config/ads_revenue_segment.txt"}};
    bool remade = false;
    for (const Product& product : products) {
        if (!fs::exists(options.content / product.source)) {
            faults.At(product.source, 0, "is missing");
            continue;
        }
        Add(AssetKind::Text, product.name, product.output);
        const std::string source = ReadFile(options.content / product.source);
        // The key is part of the digest, so changing it in the settings makes these products again
        // though their sources are the same.
        const std::string digest = Md5Hex(key + source);
        if (IsFresh(product.output, digest, {product.output})) {
            continue;
        }
        std::string made;
        if (product.name == "FeatureConfig") {
            const std::optional<Table> table = ReadTable(source, product.source, faults);
            if (!table) {
                continue;
            }
            const size_t keyColumn = table->Column("Key");
            const size_t valueColumn = table->Column("Value");
            // An index at or past the end of the header means that the column was not found, and
            // must be refused before it is used on the rows.
            if (keyColumn >= table->header.size() || valueColumn >= table->header.size()) {
                faults.At(product.source, 1, "the columns are Key and Value");
                continue;
            }
            Json rows = Json::array();
            for (const Table::Row& row : table->rows) {
                rows.push_back({{"Key", row.cells[keyColumn]}, {"Value", row.cells[valueColumn]}});
            }
            made = encrypt(product.source, rows.dump());
        } else if (product.name == "WhiteList") {
            try {
                const Json list = Json::parse(source);
                if (!list.contains("GameLogWhiteList") || !list["GameLogWhiteList"].is_array()) {
                    throw std::invalid_argument("holds \"GameLogWhiteList\": an array of texts");
                }
                // The parsed list is written out afresh, so spacing and line breaks of the source
                // do not reach the product.
                made = encrypt(product.source, list.dump());
            } catch (const std::exception& error) {
                faults.At(product.source, 0, error.what());
                continue;
            }
        } else {
            made = source;
        }
        fs::create_directories((options.output / product.output).parent_path());
        WriteFile(options.output / product.output, made);
        Made(product.output, digest, faultsBefore);
        remade = true;
    }
    // When and where the encrypted texts were made, for the debug panel.
    const std::string buildInfo = "config/BuildInfo.json";
    Add(AssetKind::Text, "BuildInfo", buildInfo);
    // The file holds the time, so writing it on each run would change the pack each time. It is
    // renewed only when a product above was made again, or when it is missing.
    if (remade || !fs::exists(options.output / buildInfo)) {
        char host[256] = {};
        // The last byte is held back and stays zero, so the name is terminated even if it had to
        // be cut.
        gethostname(host, sizeof host - 1);
        const std::time_t now = std::time(nullptr);
        char stamp[32] = {};
        // The time is UTC. It takes 19 characters and a terminator, which fit in the 32.
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::gmtime(&now));
        WriteFile(options.output / buildInfo,
                  Json{{"buildTime", stamp}, {"buildDevice", host}, {"encryDataTime", stamp}}.dump());
    }
}

// Runs the script of each art folder that has a generate.py, unless its inputs are unchanged, and
// then gathers the drawings and rigs it left. The gathering happens for kept folders too, since
// Art and the catalogue need them on each run.
void Build::Generators() {
    std::error_code error;
    // The modules at the top of art/ are the drawing pieces that generators share, and so inputs of each.
    std::vector<std::string> shared;
    // With an error code, a missing art/ folder gives an empty loop instead of an exception.
    for (const auto& file : fs::directory_iterator(options.content / "art", error)) {
        if (file.is_regular_file() && file.path().extension() == ".py") {
            shared.push_back(file.path().filename().string());
        }
    }
    // Directory order is unspecified, and another order would change the digest and run the
    // generators for nothing.
    std::sort(shared.begin(), shared.end());
    for (const auto& folder : fs::directory_iterator(options.content / "art", error)) {
        const std::string group = folder.path().filename().string();
        const std::string generator = fmt::format("art/{}/generate.py", group);
        if (!fs::is_regular_file(options.content / generator)) {
            continue;
        }
        // Drawings left here would be taken by Art as a hand-drawn group, mixed up with what the
        // script makes.
        if (!FilesBelow(folder.path(), {".svg"}).empty()) {
            faults.At(generator, 0, fmt::format("art/{}/ is drawn by its generator: keep drawings elsewhere", group));
            continue;
        }
        // The generator's inputs are everything in its folder, the script and the tables it reads, and the shared
        // modules.
        std::vector<std::string> inputs = shared;
        for (const std::string& file : FilesBelow(folder.path(), {".py", ".csv", ".json", ".yaml"})) {
            inputs.push_back(group + '/' + file);
        }
        const fs::path made = options.output / kGeneratedFolder / group;
        const std::string key = fmt::format("{}/{}", kGeneratedFolder, group);
        const std::string digest = DigestOf("art", inputs);
        const size_t faultsBefore = faults.Count();
        // The key doubles as the path of the generator's folder in the output, so this also asks
        // whether that folder is still there.
        if (!IsFresh(key, digest, {key})) {
            // Starting from an empty folder means that a drawing the script no longer makes does
            // not linger and get packed.
            fs::remove_all(made);
            fs::create_directories(made);
            const std::string command =
                fmt::format("'{}' '{}' '{}' '{}'", options.python, (options.content / generator).string(),
                            folder.path().string(), made.string());
            // On Linux this is the wait status, not the plain exit code: a script that exits with
            // 1 shows as 256. A failed generator is left without a stamp, and what it drew so far
            // is not gathered.
            if (const int status = std::system(command.c_str()); status != 0) {
                faults.At(generator, 0, fmt::format("failed with status {}", status));
                continue;
            }
            Made(key, digest, faultsBefore);
        }
        // Each folder of its art is a group of its own, so that pictures used apart go in atlases apart.
        for (const auto& drawn : fs::directory_iterator(made / "art", error)) {
            if (drawn.is_directory()) {
                generatedArt[drawn.path().filename().string()] = made;
            }
        }
        // Rigs become text assets named by their path ("skeletons/fish/40101").
        for (const std::string& file : FilesBelow(made / "skeletons", {".json"})) {
            const std::string target = "skeletons/" + file;
            // Rigs are copied on each run without a stamp of their own, and WriteFile leaves those
            // that are unchanged alone.
            WriteFile(options.output / target, ReadFile(made / target));
            Add(AssetKind::Text, StripExtension(target), target);
        }
    }
}

// Collects the drawings by group, the first folder of their path: "ui/button.svg" belongs to "ui".
// Each group is packed or read back from its sidecar, and its sprites are then registered one by
// one.
void Build::Art() {
    std::map<std::string, std::vector<std::string>> groups;
    for (const std::string& file : FilesBelow(options.content / "art", {".svg"})) {
        const size_t slash = file.find('/');
        if (slash == std::string::npos) {
            faults.At("art/" + file, 0, "art goes in a folder of its group, such as art/ui/");
            continue;
        }
        groups[file.substr(0, slash)].push_back(file);
    }
    for (const auto& [group, root] : generatedArt) {
        if (groups.contains(group)) {
            faults.At(fmt::format("art/{}/", group), 0, "is drawn both by hand and by a generator");
            continue;
        }
        std::vector<std::string>& files = groups[group];
        for (const std::string& file : FilesBelow(root / "art" / group, {".svg"})) {
            // The group is put in front again, so that a generated path has the same form as one
            // from the content folder and root / "art" / file finds either.
            files.push_back(group + '/' + file);
        }
    }
    for (const auto& [group, files] : groups) {
        const std::string key = "atlases/" + group;
        const std::string sidecar = key + ".json";
        const auto found = generatedArt.find(group);
        // A group comes whole from one place, the content folder or a generator's, so one root
        // does for all its files.
        const fs::path root = found == generatedArt.end() ? options.content : found->second;
        std::string sources;
        for (const std::string& file : files) {
            sources += file + '\n' + Md5Hex(ReadFile(root / "art" / file)) + '\n';
        }
        // The format number is digested with the sources, so raising it makes all atlases again
        // though no drawing has changed.
        const std::string digest = Md5Hex(fmt::format("{} {}", kArtFormat, Md5Hex(sources)));
        std::vector<Atlas> made;
        const size_t faultsBefore = faults.Count();
        // How many atlases a group fills is known only after packing. The sidecar records them, so
        // it is the one file asked for here, and it gives back the sprites without packing.
        if (IsFresh(key, digest, {sidecar})) {
            for (const Json& atlas : Json::parse(ReadFile(options.output / sidecar))) {
                made.push_back(AtlasFromJson(atlas));
            }
        }
        // Now that the atlases are known, their pictures must exist as well. If one is gone the
        // whole group is packed again, and the count that IsFresh raised is taken back.
        if (std::ranges::any_of(made, [&](const Atlas& atlas) { return !fs::exists(options.output / atlas.file); })) {
            made.clear();
            --result.kept;
        }
        if (made.empty()) {
            made = PackArt(root, group, files, options.output, faults);
            Json list = Json::array();
            for (const Atlas& atlas : made) {
                list.push_back(ToJson(atlas));
            }
            WriteFile(options.output / sidecar, list.dump());
            Made(key, digest, faultsBefore);
        }
        // The sidecar is no asset and has no entry in the catalogue, but without this RemoveStale
        // would delete it and the next run would pack the group again.
        Produce(sidecar);
        for (Atlas& atlas : made) {
            Produce(atlas.file);
            for (const PackedSprite& sprite : atlas.sprites) {
                // Sprites are looked up by name across all groups, so a name may be used once in
                // the whole pack. The first one keeps it.
                if (names.contains({AssetKind::Sprite, sprite.name})) {
                    faults.At("art/" + group + '/', 0, fmt::format("a second sprite is named \"{}\"", sprite.name));
                    continue;
                }
                Add(AssetKind::Sprite, sprite.name, atlas.file);
            }
            atlases.push_back(std::move(atlas));
        }
    }
}

void Build::Pictures() {
    // An SVG under pictures/ is drawn into the JPEG of the same name: "BG/sea.svg" is the picture "BG/sea.jpg". One
    // named for a PNG keeps its transparency: "fx/glow.png.svg" is the picture "fx/glow.png".
    for (const std::string& file : FilesBelow(options.content / "pictures", {".svg"})) {
        const std::string source = "pictures/" + file;
        // Takes off the four characters of ".svg" and leaves an inner ".png" in place for the test
        // below.
        const std::string stem = file.substr(0, file.size() - 4);
        const bool clear = stem.ends_with(".png");
        const std::string name = clear ? stem : stem + ".jpg";
        const std::string target = "pictures/" + name;
        const std::string digest = Md5Hex(ReadFile(options.content / source));
        Add(AssetKind::Picture, name, target);
        if (!IsFresh(target, digest, {target})) {
            const size_t faultsBefore = faults.Count();
            const std::optional<std::string> drawn = clear ? DrawPicturePng(options.content / source, source, faults)
                                                           : DrawJpeg(options.content / source, source, faults);
            if (drawn) {
                fs::create_directories((options.output / target).parent_path());
                WriteFile(options.output / target, *drawn);
            }
            // If drawing added a fault, the picture gets no stamp and is tried again on the next
            // run.
            Made(target, digest, faultsBefore);
        }
    }
    // Pictures that are ready are copied as they are. One that has the name of a drawn SVG's
    // product meets it in WriteCatalogue, which reports the second.
    for (const std::string& file : FilesBelow(options.content / "pictures", {".jpg", ".png"})) {
        const std::string target = "pictures/" + file;
        const std::string digest = Md5Hex(ReadFile(options.content / target));
        Add(AssetKind::Picture, file, target);
        if (!IsFresh(target, digest, {target})) {
            fs::create_directories((options.output / target).parent_path());
            // Without this option copy_file fails when the target exists, as it does after a
            // picture was changed.
            fs::copy_file(options.content / target, options.output / target, fs::copy_options::overwrite_existing);
            // A failed copy throws rather than adding a fault, so the count taken at this point is
            // enough.
            Made(target, digest, faults.Count());
        }
    }
}

// One run of the script makes all the sounds in the list, so they share one stamp: a changed row
// or one lost wave file makes all of them again.
void Build::Sounds() {
    const std::string list = "sounds/sounds.csv";
    const std::string generator = "sounds/synth.py";
    if (!fs::exists(options.content / list)) {
        return;
    }
    const size_t faultsBefore = faults.Count();
    const std::optional<Table> table = ReadTable(ReadFile(options.content / list), list, faults);
    if (!table) {
        return;
    }
    const auto nameColumn = std::ranges::find(table->header, "name");
    if (nameColumn == table->header.end()) {
        faults.At(list, 1, "the first row names the columns, and one of them is \"name\"");
        return;
    }
    std::vector<std::string> outputs;
    for (const Table::Row& row : table->rows) {
        // The distance from the start of the header is the column's index, and so the index of the
        // cell in each row.
        const std::string& name = row.cells[nameColumn - table->header.begin()];
        outputs.push_back(fmt::format("sounds/{}.wav", name));
        Add(AssetKind::Audio, name, outputs.back());
    }
    // The script counts as a source beside the list, so a change in how sounds are made renews
    // them too.
    const std::string digest = DigestOf("sounds", {"sounds.csv", "synth.py"});
    if (IsFresh("sounds", digest, outputs)) {
        return;
    }
    fs::create_directories(options.output / "sounds");
    const std::string command =
        fmt::format("'{}' '{}' '{}' '{}'", options.python, (options.content / generator).string(),
                    (options.content / list).string(), (options.output / "sounds").string());
    if (const int status = std::system(command.c_str()); status != 0) {
        faults.At(generator, 0, fmt::format("failed with status {}", status));
    }
    // Called after a failure as well: the fault just added keeps the stamp out.
    Made("sounds", digest, faultsBefore);
}

/// The file that the system's font list gives for a pattern such as "Quicksand:bold", when its family is the one asked.
std::optional<fs::path> FindFontFile(const std::string& pattern) {
    // The doubled braces are fmt's way to write single ones, so fc-match is given
    // '%{family}|%{file}' and answers with one line split at the bar.
    const std::string command = fmt::format("fc-match -f '%{{family}}|%{{file}}' '{}' 2>/dev/null", pattern);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return std::nullopt;
    }
    std::string answer;
    char buffer[512];
    while (const size_t count = fread(buffer, 1, sizeof buffer, pipe)) {
        answer.append(buffer, count);
    }
    pclose(pipe);
    const size_t bar = answer.find('|');
    // The part before the colon: "Quicksand:bold" gives "Quicksand". Without a colon the whole
    // pattern is the family.
    const std::string family = pattern.substr(0, pattern.find(':'));
    if (bar == std::string::npos) {
        return std::nullopt;
    }
    // fc-match answers with the nearest font when it lacks the one asked, so the family has to be
    // compared. A font may list several families with commas between; the added commas make whole
    // names match, so that "Noto Sans" is not found in "Noto Sans Mono".
    const std::string families = "," + answer.substr(0, bar) + ",";
    if (families.find("," + family + ",") == std::string::npos) {
        return std::nullopt;
    }
    return fs::path(answer.substr(bar + 1));
}

/// A source at the top of the content that may be left out: none when it is not there or does not parse.
std::optional<YAML::Node> LoadOptionalYaml(const fs::path& content, const std::string& file, Faults& faults) {
    // The test for existence comes first because LoadYaml would report a missing file as a fault.
    return fs::exists(content / file) ? LoadYaml(content / file, file, faults) : std::nullopt;
}

// Copies the system's font files into the pack, under the names that fonts.yaml gives them. A font
// that the system lacks is a fault, not replaced by another.
void Build::Fonts() {
    const std::string file = "fonts.yaml";
    const std::optional<YAML::Node> loaded = LoadOptionalYaml(options.content, file, faults);
    if (!loaded) {
        return;
    }
    const YAML::Node& document = *loaded;
    for (const auto& font : document) {
        const std::string name = font.first.as<std::string>();
        const std::string pattern = font.second.IsScalar() ? font.second.Scalar() : "";
        const std::optional<fs::path> found = pattern.empty() ? std::nullopt : FindFontFile(pattern);
        if (!found) {
            faults.At(file, font.first.Mark(),
                      fmt::format("font \"{}\": the system has no \"{}\" (a family and style, as \"Quicksand:bold\")",
                                  name, pattern));
            continue;
        }
        // The extension follows the file that was found, so the same name may give a .ttf on one
        // machine and an .otf on another.
        const std::string target = fmt::format("fonts/{}{}", name, found->extension().string());
        // The bytes of the font are in the digest, so an update of the system's font reaches the
        // pack though fonts.yaml has not changed.
        const std::string digest = Md5Hex(pattern + '\n' + found->string() + '\n' + ReadFile(*found));
        Add(AssetKind::Font, name, target);
        if (!IsFresh(target, digest, {target})) {
            WriteFile(options.output / target, ReadFile(*found));
            Made(target, digest, faults.Count());
        }
    }
}

// These small files are converted on each run without stamps and appear in neither count of the
// result. WriteFile leaves equal ones untouched.
void Build::Materials() {
    for (const std::string& name : FilesBelow(options.content / "materials", {".yaml"})) {
        const std::string file = "materials/" + name;
        try {
            const std::string target = "materials/" + StripExtension(name) + ".json";
            WriteFile(options.output / target, YamlToJson(YAML::LoadFile((options.content / file).string())).dump(1));
            // Reached only when the source parsed, so a broken material has no entry.
            Add(AssetKind::Material, StripExtension(name), target);
        } catch (const YAML::Exception& error) {
            faults.At(file, error.mark, error.msg);
        }
    }
    // Physics materials are texts named by their path ("physics/Ball"), holding a friction and a bounciness.
    for (const std::string& name : FilesBelow(options.content / "physics", {".yaml"})) {
        const std::string file = "physics/" + name;
        try {
            const Json material = YamlToJson(YAML::LoadFile((options.content / file).string()));
            for (const auto& [key, value] : material.items()) {
                // The number must be plain and spelled as JSON writes it. YamlToJson turns 0.5
                // into a number, but leaves 0.50 and a quoted "0.5" as text, and both are refused
                // here. A key that is left out raises no fault.
                if ((key != "friction" && key != "bounciness") || !value.is_number()) {
                    faults.At(file, 0, fmt::format("\"{}\" is no number of a physics material", key));
                }
            }
            const std::string target = "physics/" + StripExtension(name) + ".json";
            WriteFile(options.output / target, material.dump(1));
            Add(AssetKind::Text, "physics/" + StripExtension(name), target);
        } catch (const YAML::Exception& error) {
            faults.At(file, error.mark, error.msg);
        }
    }
}

/// Drops what only the check needs.
void StripPlaces(Json& node) {
    // Works on the node and then on its children, to any depth, changing the document in place.
    if (node.contains("components")) {
        for (Json& component : node["components"]) {
            component.erase("fieldsAt");
        }
    }
    if (node.contains("children")) {
        for (Json& child : node["children"]) {
            StripPlaces(child);
        }
    }
}

// The digest of the running program itself, read through Linux's /proc once a run. It goes into
// the templates' digests, so that a rebuilt tool, whose compiler or checks may differ, makes and
// checks them all again.
std::string ToolDigest() {
    static const std::string digest = [] {
        try {
            return Md5Hex(ReadFile("/proc/self/exe"));
        } catch (const std::exception&) {
            return std::string("unknown");
        }
    }();
    return digest;
}

void Build::TemplatesStep() {
    TemplateCompiler compiler(options.content / "templates", faults);
    // All templates are registered before one is checked, so they may name each other in any
    // order.
    for (const std::string& name : compiler.Names()) {
        Add(AssetKind::Template, name, fmt::format("templates/{}.json", name));
    }
    // Lists each known asset and text key. A template can become wrong without a change of its
    // own, when something it names goes away, so this list is part of each template's digest.
    // Changing the words of a text does not alter it.
    std::string known;
    for (const auto& [kind, name] : names) {
        known += fmt::format("{}:{}\n", Velmora::EnumName(kind), name);
    }
    for (const std::string& key : textKeys) {
        known += key + '\n';
    }
    const std::string namesDigest = Md5Hex(known);

    Velmora::Templates::CheckNames checkNames;
    checkNames.asset = [this](AssetKind kind, std::string_view name) {
        return names.contains({kind, std::string(name)});
    };
    checkNames.textKey = [this](std::string_view key) { return textKeys.contains(key); };

    for (const std::string& name : compiler.Names()) {
        const size_t faultsBefore = faults.Count();
        std::optional<Json> json = compiler.Compile(name);
        if (!json) {
            continue;
        }
        const std::string text = json->dump();
        const std::string target = fmt::format("templates/{}.json", name);
        // The digest is taken with the places still in the text. Moving lines in a source
        // therefore checks the template again, so that messages carry the right lines, while the
        // stripped product may come out the same and stay untouched.
        const std::string digest = Md5Hex(text + namesDigest + ToolDigest());
        if (IsFresh(target, digest, {target})) {
            continue;
        }
        for (std::string& fault : Velmora::Templates::Check(text, name, checkNames)) {
            faults.Add(std::move(fault));
        }
        // Counts the faults of compiling as well as those of checking. A faulty template is not
        // written, and the product of an earlier run stays where it is.
        if (faults.Count() == faultsBefore) {
            StripPlaces(*json);
            WriteFile(options.output / target, json->dump());
        }
        Made(target, digest, faultsBefore);
    }
}

/// addresses.yaml: the names that stand for an asset of another name ("aliases", name to asset), and the assets whose
/// last word does not reach them through the address table ("unaddressed"). An alias is an entry of the asset's kind
/// and file under a name of its own; a sprite's is placed in its atlas as the sprite is. Templates are checked before
/// aliases are known, so a template that names one fails: what the game's own content uses is named for itself.
void Build::Addresses() {
    const std::string file = "addresses.yaml";
    const std::optional<YAML::Node> loaded = LoadOptionalYaml(options.content, file, faults);
    if (!loaded) {
        return;
    }
    const YAML::Node& document = *loaded;
    // Points into the entries, so nothing may be added to them while this map is in use. A name
    // may have several entries, of different kinds.
    std::map<std::string, std::vector<const Entry*>, std::less<>> byName;
    for (const Entry& entry : entries) {
        byName[entry.name].push_back(&entry);
    }
    for (const auto& item : document) {
        const std::string section = item.first.as<std::string>();
        if (section != "aliases" && section != "unaddressed") {
            faults.At(file, item.first.Mark(), fmt::format("\"{}\" is neither aliases nor unaddressed", section));
        }
    }
    // Comes before the aliases are put in the map, so an alias cannot be listed here, only an
    // asset's own name.
    for (const YAML::Node& name : document["unaddressed"]) {
        if (!byName.contains(name.Scalar())) {
            faults.At(file, name.Mark(), fmt::format("\"{}\" names no asset", name.Scalar()));
            continue;
        }
        unaddressed.push_back(name.Scalar());
    }
    // New entries wait here, because adding them at once could move the vector that byName points
    // into.
    std::vector<Entry> added;
    for (const auto& alias : document["aliases"]) {
        const std::string name = alias.first.Scalar();
        const std::string target = alias.second.IsScalar() ? alias.second.Scalar() : "";
        const YAML::Mark& at = alias.first.Mark();
        const auto found = byName.find(target);
        if (const auto taken = byName.find(name); taken != byName.end()) {
            // An empty list marks a name that an alias took in this loop, while one with entries
            // is an asset's own. That tells the two messages apart.
            faults.At(file, at,
                      taken->second.empty() ? fmt::format("\"{}\" is given twice", name)
                                            : fmt::format("\"{}\" is an asset's own name already", name));
        } else if (found == byName.end() || found->second.empty()) {
            faults.At(file, at, fmt::format("\"{}\" stands for \"{}\", which names no asset", name, target));
        } else if (found->second.size() != 1) {
            faults.At(file, at,
                      fmt::format("\"{}\" stands for \"{}\", which names assets of more than one kind", name, target));
        } else {
            added.push_back({found->second.front()->kind, name, found->second.front()->file});
            // Reserves the name for the aliases that follow.
            byName[name] = {};
        }
    }
    for (const Entry& entry : added) {
        if (entry.kind == AssetKind::Sprite) {
            // The entry holds the alias's own name and file but not its target, so the target is
            // read from the document again.
            const std::string target = document["aliases"][entry.name].Scalar();
            for (Atlas& atlas : atlases) {
                const auto sprite = std::ranges::find(atlas.sprites, target, &PackedSprite::name);
                if (atlas.file == entry.file && sprite != atlas.sprites.end()) {
                    // The alias gets the same rectangle, border and pivot under its own name, so
                    // the picture is not packed twice. The loop must end after the insertion,
                    // which may invalidate the iterator.
                    PackedSprite copy = *sprite;
                    copy.name = entry.name;
                    atlas.sprites.push_back(std::move(copy));
                    break;
                }
            }
        }
        Add(entry.kind, entry.name, entry.file);
    }
}

// Runs after the aliases are added, so they are listed like other assets. The atlases carry the
// place of each sprite, while the entries say which file holds it.
void Build::WriteCatalogue() {
    Json catalogue = {{"entries", Json::array()}, {"atlases", Json::array()}, {"unaddressed", unaddressed}};
    std::set<std::pair<AssetKind, std::string>> seen;
    for (const Entry& entry : entries) {
        const std::string kind(Velmora::EnumName(entry.kind));
        // Names must be unique within a kind. The first entry stays and a later one is reported
        // and left out, so that no address appears twice.
        if (!seen.insert({entry.kind, entry.name}).second) {
            faults.At(entry.file, 0, fmt::format("a second {} is called \"{}\"", kind, entry.name));
            continue;
        }
        // The address is the digest of the kind's name, a colon and the asset's name. Moving an
        // asset to another file keeps its address, while renaming it gives a new one.
        catalogue["entries"].push_back(
            {{"address", Md5Hex(kind + ":" + entry.name)}, {"name", entry.name}, {"kind", kind}, {"file", entry.file}});
    }
    for (const Atlas& atlas : atlases) {
        catalogue["atlases"].push_back(ToJson(atlas));
    }
    WriteFile(options.output / "catalogue.json", catalogue.dump(1));
}

// Deletes what earlier runs made and this one did not register. A new kind of product is cleared
// only if its folder is in kProductFolders and its extension is in the list below.
void Build::RemoveStale() {
    for (const std::string& folder : kProductFolders) {
        for (const std::string& file :
             FilesBelow(options.output / folder, {".png", ".json", ".csv", ".wav", ".jpg", ".ttf", ".otf", ".ttc"})) {
            if (!produced.contains(folder + '/' + file)) {
                fs::remove(options.output / folder / file);
            }
        }
    }
}

} // namespace

const std::vector<std::string>& Languages() {
    // The codes that a text must be given in, and the names of the files under texts/. TextTable
    // has its own order for the same codes, so a change here has to be made there too.
    static const std::vector<std::string> languages = {"en", "de", "fr", "es", "it", "pt", "jp", "kr"};
    return languages;
}

Result Run(const Options& options) {
    Result result;
    try {
        fs::create_directories(options.output);
        Build(options, result).All();
    } catch (const std::exception& error) {
        // Faults found before the exception are already in the result and are returned with this
        // one.
        result.faults.push_back(fmt::format("the pack stopped: {}", error.what()));
    }
    return result;
}

} // namespace Pack
