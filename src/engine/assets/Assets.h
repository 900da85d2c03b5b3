#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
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
/// A built pack is a directory with `catalogue.json` at its top:
///
///     {"entries": [{"address": "0123456789abcdef0123456789abcdef", "name": "Shop/Coin", "kind": "Sprite",
///                   "file": "atlas0.png"}, ...],
///      "atlases": [{"file": "atlas0.png",
///                   "sprites": [{"name": "Shop/Coin", "x": 0, "y": 0, "w": 96, "h": 96, "border": [0, 0, 0, 0],
///                                "pivot": [0.5, 0.5], "size": [48, 48]}, ...]}, ...]}
///
/// `kind` is a name of AssetKind and `file` a path within the pack, with forward slashes. A Sprite's file is its
/// atlas, in which it is found by name: x, y, w and h are its pixels from the atlas's top-left corner, `size` is its
/// size in layout units, `border` its unscaled left, bottom, right and top edges in layout units, and `pivot` a
/// fraction of its size; border and pivot may be left out. Audio is WAV or OGG; Text, Table and Template are files
/// read as they are (templates as JSON that Templates::Build takes); Font is a font file. A Material is JSON:
///     {"shader": "UI/Additive", "blend": "Additive", "properties": {"_TintColor": "#ffffff80", "_Width": 0.2,
///      "_Offset": [0, 0, 1, 1], "_Mask": "BG/mask.png"}}
/// where a number is a float, "#..." a colour, four numbers a vector and any other text a picture's path. A Picture's
/// name is its path below the pack's `pictures` folder ("BG/reef.jpg" is `pictures/BG/reef.jpg`); pictures need no
/// entry to be loaded by path, but an entry gives them an address.
///
/// A load that is asked for later never calls back before the call returns, and calls back once, on the main thread,
/// with null when the asset is missing or broken (which is logged). A callback with an owner that is gone by then is
/// skipped, as every Action is.
namespace Assets {

/// Reads the catalogue of a built pack. Logs one clear line and returns false when there is none. A run mounts its
/// pack once its engine is made; what it loaded goes with the run.
bool Mount(const std::filesystem::path& packDirectory);
bool IsMounted();
/// The pack beside the executables: "content" in the program's directory.
std::filesystem::path DefaultPack();

/// By name or by address.
const AssetEntry* Find(std::string_view key, AssetKind kind);
/// Where the entry's file lies, for those that open it themselves, as fonts are.
std::filesystem::path FilePath(const AssetEntry& entry);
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

/// Starts decoding, on a thread of its own, the atlases of these sprites and of the sprites these templates name,
/// in that order, so that the frames that first show them need not wait for their files. An atlas is taken over when
/// it is first asked for; one asked for before the thread reached it is decoded then, as any other.
void DecodeAhead(std::span<const std::string_view> keys);
/// Takes over one atlas that the thread has finished and nobody has asked for yet, and puts it on the graphics device
/// when there is one, so that the frame that first shows it need not; the engine calls it once a frame.
void AdoptDecodedAhead();
/// Whether the sprite was loaded already, so that asking for it answers without waiting.
bool IsCached(std::string_view key, AssetKind kind);

/// Lets go of the atlases whose file starts with `filePrefix` ("atlases/aquarium_") that nothing shows any more, with
/// their sprites; asked for again, they load afresh. Answers how many were let go.
int ReleaseUnusedAtlases(std::string_view filePrefix);
/// The same for the atlases whose files `which` picks.
int ReleaseUnusedAtlases(const std::function<bool(std::string_view file)>& which);
/// The files of the atlases whose pictures are loaded now, for measuring memory.
std::vector<std::string> LoadedAtlases();
/// The file of the atlas whose picture the sprite is cut from while it is loaded; empty for any other sprite.
std::string AtlasFileOf(const Velmora::Sprite& sprite);
/// The sprites of the atlas `file` that something besides the cache holds, which keep its picture loaded.
std::vector<std::string> HeldSprites(std::string_view file);

} // namespace Assets

} // namespace Velmora
