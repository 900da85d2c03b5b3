#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Velmora {

class Node;
class AudioClip;

VELMORA_ENUM(AssetKind, Sprite, Audio, Text, Table, Template, Material, Font, Picture);

/// One entry of the content pack's catalogue. Addresses are 32 lowercase hexadecimal digits; names are
/// case-sensitive and unique within their kind.
struct AssetEntry {
    std::string address;
    std::string name;
    AssetKind kind = AssetKind::Text;
    /// Within the pack.
    std::string file;
};

/// Where the built content is found and how it is loaded: by name or by address, at once or on a later frame.
///
/// A load that is asked for later never calls back before the call returns, and calls back once, on the main thread,
/// with null when the asset is missing or broken (which is logged). A callback with an owner that is gone by then is
/// skipped, as every Action is.
namespace Assets {

/// Reads the catalogue of a built pack. Logs one clear line and returns false when there is none.
bool Mount(const std::filesystem::path& packDirectory);
bool IsMounted();
/// The pack beside the executables: "content" in the program's directory.
std::filesystem::path DefaultPack();

/// By name or by address.
const AssetEntry* Find(std::string_view key, AssetKind kind);
std::vector<const AssetEntry*> All(AssetKind kind);

// At once. Null or nothing, logged, when the asset is missing.
SpriteRef Sprite(std::string_view key);
MaterialRef Material(std::string_view key);
std::shared_ptr<AudioClip> Audio(std::string_view key);
/// Texts and tables, as their bytes.
std::optional<std::string> Text(std::string_view key);
/// A picture file under the pack's resource folders, such as "BG/reef.jpg". A path that leaves its folder is refused.
std::shared_ptr<Texture> Picture(std::string_view path);
/// Builds a template's tree under `parent` (the top level when null). Its hooks run as for any new node.
Node* Instantiate(std::string_view key, Node* parent = nullptr);

// On a later frame.
void LoadSprite(std::string_view key, Action<SpriteRef> done);
void LoadAudio(std::string_view key, Action<std::shared_ptr<AudioClip>> done);
void LoadText(std::string_view key, Action<std::optional<std::string>> done);
void InstantiateLater(std::string_view key, Node* parent, Action<Node*> done);

/// Whether the sprite was loaded already, so that asking for it answers without waiting.
bool IsCached(std::string_view key, AssetKind kind);

} // namespace Assets

} // namespace Velmora
