#include "engine/assets/Assets.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <malloc.h>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetCodecs.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPictureFolder = "pictures";

struct AtlasSprite {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    Vec4 border{0};
    Vec2 pivot{0.5f};
    std::optional<Vec2> size;
};

struct Atlas {
    std::map<std::string, AtlasSprite, std::less<>> sprites;
    std::shared_ptr<Texture> texture;
    /// How many times the texture was halved from the file, for a window that shows fewer pixels than the art has.
    int halvings = 0;
    bool isBroken = false;
};

/// Art is drawn at more pixels a layout unit than most windows show. Halving an atlas while it keeps at least one
/// pixel for each of the window's costs nothing to the eye, and a quarter of the memory and of the upload.
using AtlasSprites = std::map<std::string, AtlasSprite, std::less<>>;

int HalvingsForWindow(const AtlasSprites& sprites, const Image& image, float needed) {
    float density = 1;
    for (const auto& [name, cut] : sprites) {
        if (cut.size && cut.size->x > 0) {
            density = static_cast<float>(cut.w) / cut.size->x;
            break;
        }
    }
    int halvings = 0;
    for (int width = image.width, height = image.height;
         halvings < 2 && density / 2 >= needed && width % 2 == 0 && height % 2 == 0; ++halvings) {
        density /= 2;
        width /= 2;
        height /= 2;
    }
    return halvings;
}

/// The parts, in texture coordinates, of the atlas's large sprites that have no clear pixel: the tallest band of rows
/// solid across each sprite, which for a backdrop is all of it (it hides what is drawn before it when it fills the
/// screen) and for the ground of a scenery layer whose top is clear hides what lies under it. Small sprites are not
/// worth the look.
std::vector<Rect> OpaqueSprites(const AtlasSprites& sprites, int halvings, const Image& image) {
    constexpr int kSmallest = 256 * 256;
    // A band thinner than this spares too little to be worth the renderer's look.
    constexpr int kFewestRows = 16;
    const int scale = 1 << halvings;
    const Vec2 fileSize(image.width * scale, image.height * scale);
    std::vector<Rect> parts;
    for (const auto& [name, cut] : sprites) {
        if (cut.w * cut.h < kSmallest) {
            continue;
        }
        const int left = std::max(cut.x / scale, 0), top = std::max(cut.y / scale, 0);
        const int right = std::min((cut.x + cut.w + scale - 1) / scale, image.width);
        const int bottom = std::min((cut.y + cut.h + scale - 1) / scale, image.height);
        if (right <= left || bottom <= top) {
            continue;
        }
        // The rows the packer repeats around each sprite count too: the filtering reads them at its edges.
        const int first = std::max(top - 1, 0), last = std::min(bottom + 1, image.height);
        int runStart = first, bestStart = first, bestEnd = first;
        for (int row = first; row < last; ++row) {
            const std::uint8_t* pixel = image.Pixel(left, row);
            bool solid = true;
            for (int column = left; column < right; ++column, pixel += 4) {
                if (pixel[3] != 255) {
                    solid = false;
                    break;
                }
            }
            if (!solid) {
                runStart = row + 1;
            } else if (row + 1 - runStart > bestEnd - bestStart) {
                bestStart = runStart;
                bestEnd = row + 1;
            }
        }
        const bool whole = bestStart <= top && bestEnd >= bottom;
        if (whole || bestEnd - bestStart >= kFewestRows) {
            const float height = static_cast<float>(image.height);
            parts.push_back(
                {{cut.x / fileSize.x, bestStart / height}, {(cut.x + cut.w) / fileSize.x, bestEnd / height}});
        }
    }
    return parts;
}

/// An atlas's picture as the window needs it, made a texture with its levels ready, before anything draws it.
struct DecodedAtlas {
    bool isMissing = false;
    std::shared_ptr<Texture> texture;
    int halvings = 0;
    std::vector<Rect> opaque;
};

/// Reads, decodes and halves an atlas's file, and makes its texture's levels; touches nothing shared, so that it may
/// run on another thread.
DecodedAtlas DecodeAtlas(const fs::path& path, const AtlasSprites& sprites, float needed) {
    DecodedAtlas decoded;
    std::optional<Image> image;
    try {
        if (const std::optional<std::string> bytes = Files::Read(path)) {
            image = Image::Decode(*bytes);
        } else {
            decoded.isMissing = true;
        }
    } catch (const std::exception&) {
        image.reset();
    }
    if (image) {
        decoded.halvings = HalvingsForWindow(sprites, *image, needed);
        for (int halving = 0; halving < decoded.halvings; ++halving) {
            *image = image->Halved();
        }
        decoded.opaque = OpaqueSprites(sprites, decoded.halvings, *image);
        decoded.texture = Texture::FromImage(std::move(*image));
        decoded.texture->PrepareLevels();
    }
    return decoded;
}

/// Decodes atlases on a thread of its own, in the order asked, until each is taken. An atlas that is asked for
/// before the thread reached it is decoded by the one who asks.
class AheadDecoder {
public:
    ~AheadDecoder() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            queue.clear();
        }
        changed.notify_all();
        if (worker.joinable()) {
            worker.join();
        }
    }

    void Add(const std::string& file, fs::path path, AtlasSprites sprites, float needed) {
        {
            const std::lock_guard lock(mutex);
            if (!jobs.try_emplace(file).second) {
                return;
            }
            queue.push_back({file, std::move(path), std::move(sprites), needed});
        }
        changed.notify_all();
        if (!worker.joinable()) {
            // Pictures decoded here are freed on the main thread, into this thread's heap, which would keep them;
            // a fixed threshold maps each large one on its own, so that freeing it gives it back to the system.
            mallopt(M_MMAP_THRESHOLD, 1 << 20);
            worker = std::thread([this] { Work(); });
        }
    }

    /// The atlas decoded ahead, waiting for it while it is being decoded; nothing when it was not asked for or not
    /// begun, which the caller then decodes itself.
    std::optional<DecodedAtlas> Take(const std::string& file) {
        std::unique_lock lock(mutex);
        const auto job = jobs.find(file);
        if (job == jobs.end() || job->second.taken) {
            return std::nullopt;
        }
        job->second.taken = true;
        const auto queued = std::ranges::find(queue, file, &Request::file);
        if (queued != queue.end()) {
            queue.erase(queued);
            return std::nullopt;
        }
        changed.wait(lock, [&] { return job->second.done; });
        return std::move(job->second.result);
    }

    /// An atlas the thread has finished that nobody has taken yet, taken now; nothing when none is ready.
    std::optional<std::pair<std::string, DecodedAtlas>> TakeFinished() {
        const std::lock_guard lock(mutex);
        for (auto& [file, job] : jobs) {
            if (job.done && !job.taken) {
                job.taken = true;
                return std::pair(file, std::move(job.result));
            }
        }
        return std::nullopt;
    }

private:
    struct Request {
        std::string file;
        fs::path path;
        AtlasSprites sprites;
        float needed = 1;
    };
    struct Job {
        bool taken = false;
        bool done = false;
        DecodedAtlas result;
    };

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            if (queue.empty()) {
                // What decoding took from the heap goes back to the system while there is nothing to do.
                lock.unlock();
                malloc_trim(0);
                lock.lock();
            }
            changed.wait(lock, [&] { return stopping || !queue.empty(); });
            if (stopping) {
                return;
            }
            Request request = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            DecodedAtlas result = DecodeAtlas(request.path, request.sprites, request.needed);
            lock.lock();
            Job& job = jobs[request.file];
            job.result = std::move(result);
            job.done = true;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Request> queue;
    std::map<std::string, Job, std::less<>> jobs;
    bool stopping = false;
    std::thread worker;
};

/// A load that was asked for in one frame and runs in the Deliver phase of a later one.
struct Later {
    std::int64_t frame = 0;
    std::function<void()> run;
};

/// The mounted pack and what was loaded from it, for one run.
struct Pack {
    fs::path directory;
    bool isMounted = false;
    bool isAbsenceReported = false;

    std::vector<AssetEntry> entries;
    /// By kind and name, and by kind and address.
    std::map<std::pair<AssetKind, std::string>, size_t> names;
    std::map<std::pair<AssetKind, std::string>, size_t> addresses;
    std::map<std::string, Atlas, std::less<>> atlases;

    std::unordered_map<std::string, SpriteRef> sprites;
    std::unordered_map<std::string, MaterialRef> materials;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    std::unordered_map<std::string, std::shared_ptr<Texture>> pictures;

    std::vector<Later> later;
    bool isDelivering = false;
    /// Last, so that it stops before the rest goes.
    std::shared_ptr<AheadDecoder> ahead;
};

Pack& ThePack() {
    return PerRun<Pack>();
}

bool IsAddress(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// Says so once when there is no pack at all, and names the asset when the pack lacks it.
void ReportMissing(std::string_view key, AssetKind kind) {
    Pack& pack = ThePack();
    if (pack.isMounted) {
        Log::Error(fmt::format("The pack has no {} \"{}\"", EnumName(kind), key));
    } else if (!std::exchange(pack.isAbsenceReported, true)) {
        Log::Error(fmt::format("No content pack is mounted, so \"{}\" and every other asset are missing", key));
    }
}

std::optional<std::string> ReadPackFile(const std::string& file) {
    try {
        std::optional<std::string> bytes = Files::Read(ThePack().directory / file);
        if (!bytes) {
            Log::Error(fmt::format("The pack lacks its file {}", file));
        }
        return bytes;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

const AssetEntry* FindOrReport(std::string_view key, AssetKind kind) {
    const AssetEntry* entry = Assets::Find(key, kind);
    if (!entry) {
        ReportMissing(key, kind);
    }
    return entry;
}

template <class T>
T Number(const Json& object, std::string_view name, T fallback = {}) {
    const auto found = object.find(name);
    return found != object.end() && found->is_number() ? found->get<T>() : fallback;
}

template <int Length>
glm::vec<Length, float> Numbers(const Json& object, std::string_view name, glm::vec<Length, float> fallback) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_array() || found->size() != Length) {
        return fallback;
    }
    glm::vec<Length, float> value;
    for (int index = 0; index < Length; ++index) {
        value[index] = (*found)[index].get<float>();
    }
    return value;
}

void ReadAtlases(Pack& pack, const Json& atlases) {
    for (const Json& atlas : atlases) {
        Atlas& read = pack.atlases[atlas.at("file").get<std::string>()];
        for (const Json& sprite : atlas.at("sprites")) {
            AtlasSprite& place = read.sprites[sprite.at("name").get<std::string>()];
            place.x = Number<int>(sprite, "x");
            place.y = Number<int>(sprite, "y");
            place.w = Number<int>(sprite, "w");
            place.h = Number<int>(sprite, "h");
            place.border = Numbers<4>(sprite, "border", Vec4(0));
            place.pivot = Numbers<2>(sprite, "pivot", Vec2(0.5f));
            if (sprite.contains("size")) {
                place.size = Numbers<2>(sprite, "size", Vec2(place.w, place.h));
            }
        }
    }
}

void ReadEntries(Pack& pack, const Json& entries) {
    for (const Json& entry : entries) {
        AssetEntry read;
        read.address = entry.at("address").get<std::string>();
        read.name = entry.at("name").get<std::string>();
        read.file = entry.at("file").get<std::string>();
        const std::optional<AssetKind> kind = ParseEnum<AssetKind>(entry.at("kind").get<std::string>());
        if (!kind || !IsAddress(read.address)) {
            Log::Error(fmt::format("The catalogue's entry for \"{}\" has a bad kind or address", read.name));
            continue;
        }
        read.kind = *kind;
        const size_t index = pack.entries.size();
        pack.names.emplace(std::pair(read.kind, read.name), index);
        pack.addresses.emplace(std::pair(read.kind, read.address), index);
        pack.entries.push_back(std::move(read));
    }
}

void Adopt(Atlas& atlas, const std::string& file, DecodedAtlas decoded) {
    if (decoded.texture) {
        atlas.halvings = decoded.halvings;
        atlas.texture = std::move(decoded.texture);
        for (const Rect& part : decoded.opaque) {
            atlas.texture->MarkOpaque(part);
        }
        // Up on the graphics device now, while a template is being made or the loading screen shows, rather than in
        // the first frame that draws it; without a graphics context that frame still does it.
        atlas.texture->Upload();
    } else {
        if (decoded.isMissing) {
            Log::Error(fmt::format("The pack lacks its file {}", file));
        }
        Log::Error(fmt::format("The atlas {} cannot be read", file));
        atlas.isBroken = true;
    }
}

std::shared_ptr<Texture> AtlasTexture(Atlas& atlas, const std::string& file) {
    if (!atlas.texture && !atlas.isBroken) {
        Pack& pack = ThePack();
        std::optional<DecodedAtlas> decoded = pack.ahead ? pack.ahead->Take(file) : std::nullopt;
        if (!decoded) {
            decoded = DecodeAtlas(pack.directory / file, atlas.sprites, 1 / Screen::LayoutPerPixel());
        }
        Adopt(atlas, file, std::move(*decoded));
    }
    return atlas.texture;
}

/// The sprites that a template's tree names, as any of its strings that is a sprite's name or address, and those of
/// the templates and the JSON texts (a skeleton's parts) it names in turn, each once.
void SpritesNamedIn(const Json& value, std::set<std::string>& sprites, std::set<std::string>& read) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const AssetEntry* entry = Assets::Find(text, AssetKind::Sprite);
        if (entry) {
            sprites.insert(entry->name);
            return;
        }
        entry = Assets::Find(text, AssetKind::Template);
        if (!entry) {
            entry = Assets::Find(text, AssetKind::Text);
            entry = entry && entry->file.ends_with(".json") ? entry : nullptr;
        }
        if (entry && read.insert(entry->file).second) {
            try {
                if (const std::optional<std::string> json = ReadPackFile(entry->file)) {
                    SpritesNamedIn(Json::parse(*json), sprites, read);
                }
            } catch (const std::exception& error) {
                Log::Error(fmt::format("{} cannot be read: {}", entry->file, error.what()));
            }
        }
    } else if (value.is_structured()) {
        for (const Json& each : value) {
            SpritesNamedIn(each, sprites, read);
        }
    }
}

std::shared_ptr<Texture> LoadPicture(const std::string& path) {
    Pack& pack = ThePack();
    if (const auto cached = pack.pictures.find(path); cached != pack.pictures.end()) {
        return cached->second;
    }
    const std::optional<std::string> bytes = ReadPackFile(fmt::format("{}/{}", kPictureFolder, path));
    // A picture is a backdrop that covers the window at most: a photograph decodes at the window's size.
    const Vec2Int window = Screen::WindowSize();
    std::optional<Image> image = bytes ? Image::DecodeToCover(*bytes, window.x, window.y) : std::nullopt;
    if (!image) {
        if (bytes) {
            Log::Error(fmt::format("The picture {} cannot be decoded", path));
        }
        return nullptr;
    }
    return pack.pictures[path] = Texture::FromImage(std::move(*image), {.mipmaps = false});
}

BlendMode ParseBlend(std::string_view name) {
    static const std::map<std::string_view, BlendMode> kModes = {{"Alpha", BlendMode::Alpha},
                                                                 {"Additive", BlendMode::Additive},
                                                                 {"Multiply", BlendMode::Multiply},
                                                                 {"Opaque", BlendMode::Opaque}};
    const auto found = kModes.find(name);
    if (found == kModes.end()) {
        throw JsonError(fmt::format("no blend mode {}", name));
    }
    return found->second;
}

MaterialRef ReadMaterial(const std::string& materialName, const std::string& bytes) {
    const Json object = Json::parse(bytes);
    auto material = std::make_shared<Velmora::Material>(object.at("shader").get<std::string>(),
                                                        ParseBlend(object.value("blend", std::string("Alpha"))));
    material->name = materialName;
    const Json properties = object.value("properties", Json::object());
    for (const auto& [name, value] : properties.items()) {
        if (value.is_number()) {
            material->SetFloat(name, value.get<float>());
        } else if (value.is_array() && value.size() == 4) {
            material->SetVector(
                name, Vec4(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()));
        } else if (value.is_string() && value.get<std::string>().starts_with('#')) {
            Color color;
            ReadValue(JsonReader(value), color);
            material->SetColor(name, color);
        } else if (value.is_string()) {
            material->SetTexture(name, Assets::Picture(value.get<std::string>()));
        } else {
            throw JsonError(fmt::format("the property {} is neither a number, a colour, a vector nor a picture", name));
        }
    }
    return material;
}

/// Runs the loads that were asked for before this frame; those that they ask for in turn wait for the next.
void DeliverLater() {
    Pack& pack = ThePack();
    const std::int64_t frame = Time::FrameCount();
    const auto due = std::partition(pack.later.begin(), pack.later.end(),
                                    [frame](const Later& later) { return later.frame >= frame; });
    std::vector<Later> ready(std::make_move_iterator(due), std::make_move_iterator(pack.later.end()));
    pack.later.erase(due, pack.later.end());
    for (const Later& later : ready) {
        RunGuarded(later.run);
    }
}

void RunLater(std::function<void()> run) {
    Pack& pack = ThePack();
    if (!pack.isDelivering) {
        pack.isDelivering = true;
        FrameLoop::Get().On(Phase::Deliver, &DeliverLater);
    }
    pack.later.push_back({Time::FrameCount(), std::move(run)});
}

template <class Result, class Load>
void LoadLater(std::string_view key, Action<Result> done, Load load) {
    RunLater([key = std::string(key), done = std::move(done), load] {
        // A load for an owner that is gone is not worth its time.
        if (done) {
            done(load(key));
        }
    });
}

} // namespace

namespace Assets {

bool Mount(const std::filesystem::path& packDirectory) {
    Pack& pack = ThePack();
    // Loads that were asked for go on, and find what the new pack has.
    std::vector<Later> later = std::move(pack.later);
    const bool isDelivering = pack.isDelivering;
    pack = Pack{};
    pack.later = std::move(later);
    pack.isDelivering = isDelivering;
    pack.directory = packDirectory;
    const fs::path file = packDirectory / "catalogue.json";
    try {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) {
            Log::Error(fmt::format("There is no content pack at {}: build it, or name another", file.string()));
            pack.isAbsenceReported = true;
            return false;
        }
        const Json catalogue = Json::parse(*text);
        ReadEntries(pack, catalogue.at("entries"));
        ReadAtlases(pack, catalogue.value("atlases", Json::array()));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The content pack's catalogue {} cannot be read: {}", file.string(), error.what()));
        pack.entries.clear();
        pack.names.clear();
        pack.addresses.clear();
        pack.atlases.clear();
        pack.isAbsenceReported = true;
        return false;
    }
    pack.isMounted = true;
    // Fields that name sprites and materials find them here from now on.
    AssetLookup::SetFinders(&Assets::Sprite, &Assets::Material);
    return true;
}

bool IsMounted() {
    return ThePack().isMounted;
}

std::filesystem::path DefaultPack() {
    return Files::ProgramDirectory() / "content";
}

const AssetEntry* Find(std::string_view key, AssetKind kind) {
    const Pack& pack = ThePack();
    const std::pair<AssetKind, std::string> wanted(kind, key);
    for (const auto* index : {&pack.names, &pack.addresses}) {
        if (const auto found = index->find(wanted); found != index->end()) {
            const AssetEntry& entry = pack.entries[found->second];
            return Faults::IsAssetDropped(entry.name) ? nullptr : &entry;
        }
    }
    return nullptr;
}

std::filesystem::path FilePath(const AssetEntry& entry) {
    return ThePack().directory / entry.file;
}

std::vector<const AssetEntry*> All(AssetKind kind) {
    std::vector<const AssetEntry*> found;
    for (const AssetEntry& entry : ThePack().entries) {
        if (entry.kind == kind) {
            found.push_back(&entry);
        }
    }
    return found;
}

int ReleaseUnusedAtlases(std::string_view filePrefix) {
    return ReleaseUnusedAtlases([filePrefix](std::string_view file) { return file.starts_with(filePrefix); });
}

int ReleaseUnusedAtlases(const std::function<bool(std::string_view file)>& which) {
    Pack& pack = ThePack();
    // A sprite held only by the cache shows nothing; once those are gone, an atlas texture that only its atlas holds
    // is not drawn either.
    std::erase_if(pack.sprites, [&which](const auto& entry) {
        return entry.second.use_count() == 1 && entry.second->texture &&
               std::ranges::any_of(ThePack().atlases, [&](const auto& atlas) {
                   return atlas.second.texture == entry.second->texture && which(atlas.first);
               });
    });
    int released = 0;
    for (auto& [file, atlas] : pack.atlases) {
        if (which(file) && atlas.texture && atlas.texture.use_count() == 1) {
            atlas.texture.reset();
            ++released;
        }
    }
    return released;
}

std::vector<std::string> LoadedAtlases() {
    std::vector<std::string> files;
    for (const auto& [file, atlas] : ThePack().atlases) {
        if (atlas.texture) {
            files.push_back(file);
        }
    }
    return files;
}

std::string AtlasFileOf(const Velmora::Sprite& sprite) {
    for (const auto& [file, atlas] : ThePack().atlases) {
        if (atlas.texture && atlas.texture == sprite.texture) {
            return file;
        }
    }
    return {};
}

std::vector<std::string> HeldSprites(std::string_view file) {
    const Pack& pack = ThePack();
    const auto atlas = pack.atlases.find(file);
    std::vector<std::string> held;
    if (atlas == pack.atlases.end() || !atlas->second.texture) {
        return held;
    }
    for (const auto& [name, sprite] : pack.sprites) {
        if (sprite.use_count() > 1 && sprite->texture == atlas->second.texture) {
            held.push_back(name);
        }
    }
    std::ranges::sort(held);
    return held;
}

SpriteRef Sprite(std::string_view key) {
    const AssetEntry* entry = FindOrReport(key, AssetKind::Sprite);
    if (!entry) {
        return nullptr;
    }
    Pack& pack = ThePack();
    if (const auto cached = pack.sprites.find(entry->name); cached != pack.sprites.end()) {
        return cached->second;
    }
    const auto atlas = pack.atlases.find(entry->file);
    const bool isPlaced = atlas != pack.atlases.end() && atlas->second.sprites.contains(entry->name);
    if (!isPlaced) {
        Log::Error(fmt::format("The sprite {} is not in its atlas {}", entry->name, entry->file));
        return nullptr;
    }
    const std::shared_ptr<Texture> texture = AtlasTexture(atlas->second, entry->file);
    if (!texture) {
        return nullptr;
    }
    const AtlasSprite& cut = atlas->second.sprites.find(entry->name)->second;
    auto sprite = std::make_shared<Velmora::Sprite>();
    sprite->name = entry->name;
    sprite->texture = texture;
    const Vec2 atlasSize = texture->Size() * static_cast<float>(1 << atlas->second.halvings);
    sprite->uv = {Vec2(cut.x, cut.y) / atlasSize, Vec2(cut.x + cut.w, cut.y + cut.h) / atlasSize};
    sprite->size = cut.size.value_or(Vec2(cut.w, cut.h));
    sprite->border = cut.border;
    sprite->pivot = cut.pivot;
    return pack.sprites[entry->name] = sprite;
}

MaterialRef Material(std::string_view key) {
    const AssetEntry* entry = FindOrReport(key, AssetKind::Material);
    if (!entry) {
        return nullptr;
    }
    Pack& pack = ThePack();
    if (const auto cached = pack.materials.find(entry->name); cached != pack.materials.end()) {
        return cached->second;
    }
    const std::optional<std::string> bytes = ReadPackFile(entry->file);
    if (!bytes) {
        return nullptr;
    }
    try {
        return pack.materials[entry->name] = ReadMaterial(entry->name, *bytes);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The material {} cannot be read: {}", entry->name, error.what()));
        return nullptr;
    }
}

std::shared_ptr<AudioClip> Audio(std::string_view key) {
    const AssetEntry* entry = FindOrReport(key, AssetKind::Audio);
    if (!entry) {
        return nullptr;
    }
    Pack& pack = ThePack();
    if (const auto cached = pack.clips.find(entry->name); cached != pack.clips.end()) {
        return cached->second;
    }
    const std::optional<std::string> bytes = ReadPackFile(entry->file);
    std::shared_ptr<AudioClip> clip = bytes ? AudioClip::FromBytes(*bytes, entry->name) : nullptr;
    if (clip) {
        pack.clips[entry->name] = clip;
    }
    return clip;
}

std::optional<std::string> Text(std::string_view key) {
    const AssetEntry* entry = Find(key, AssetKind::Text);
    entry = entry ? entry : FindOrReport(key, AssetKind::Table);
    return entry ? ReadPackFile(entry->file) : std::nullopt;
}

std::shared_ptr<Texture> Picture(std::string_view path) {
    // By address, the entry's file says where it lies: an alias shares the file but not the name.
    const AssetEntry* entry = Find(path, AssetKind::Picture);
    if (const std::string folder = std::string(kPictureFolder) + '/';
        entry && entry->address == path && entry->file.starts_with(folder)) {
        path = std::string_view(entry->file).substr(folder.size());
    }
    const fs::path normal = fs::path(path).lexically_normal();
    if (path.empty() || normal.is_absolute() || normal.empty() || *normal.begin() == ".." ||
        path.find('\\') != std::string_view::npos) {
        Log::Error(fmt::format("The picture path \"{}\" leaves the pack's picture folder", path));
        return nullptr;
    }
    if (!ThePack().isMounted) {
        ReportMissing(path, AssetKind::Picture);
        return nullptr;
    }
    return LoadPicture(normal.generic_string());
}

Node* Instantiate(std::string_view key, Node* parent) {
    const AssetEntry* entry = FindOrReport(key, AssetKind::Template);
    if (!entry) {
        return nullptr;
    }
    const std::optional<std::string> json = ReadPackFile(entry->file);
    return json ? Templates::Build(*json, parent, entry->name) : nullptr;
}

void DecodeAhead(std::span<const std::string_view> keys) {
    Pack& pack = ThePack();
    std::vector<std::string> files;
    std::set<std::string> read;
    for (const std::string_view key : keys) {
        std::set<std::string> sprites;
        SpritesNamedIn(Json(std::string(key)), sprites, read);
        for (const std::string& name : sprites) {
            const std::string& file = Find(name, AssetKind::Sprite)->file;
            if (std::ranges::find(files, file) == files.end()) {
                files.push_back(file);
            }
        }
    }
    const float needed = 1 / Screen::LayoutPerPixel();
    for (const std::string& file : files) {
        const auto atlas = pack.atlases.find(file);
        if (atlas == pack.atlases.end() || atlas->second.texture || atlas->second.isBroken) {
            continue;
        }
        if (!pack.ahead) {
            pack.ahead = std::make_shared<AheadDecoder>();
        }
        pack.ahead->Add(file, pack.directory / file, atlas->second.sprites, needed);
    }
}

void AdoptDecodedAhead() {
    Pack& pack = ThePack();
    std::optional<std::pair<std::string, DecodedAtlas>> finished =
        pack.ahead ? pack.ahead->TakeFinished() : std::nullopt;
    if (!finished) {
        return;
    }
    const auto atlas = pack.atlases.find(finished->first);
    if (atlas == pack.atlases.end() || atlas->second.texture || atlas->second.isBroken) {
        return;
    }
    Adopt(atlas->second, finished->first, std::move(finished->second));
}

void LoadSprite(std::string_view key, Action<SpriteRef> done) {
    LoadLater(key, std::move(done), [](const std::string& name) { return Sprite(name); });
}

void LoadAudio(std::string_view key, Action<std::shared_ptr<AudioClip>> done) {
    LoadLater(key, std::move(done), [](const std::string& name) { return Audio(name); });
}

void LoadText(std::string_view key, Action<std::optional<std::string>> done) {
    LoadLater(key, std::move(done), [](const std::string& name) { return Text(name); });
}

void InstantiateLater(std::string_view key, Node* parent, Action<Node*> done) {
    const Handle<Node> under = parent;
    LoadLater(key, std::move(done), [under, hasParent = parent != nullptr](const std::string& name) -> Node* {
        // Building under a parent that went meanwhile would put the tree at the top level instead.
        return hasParent && !under ? nullptr : Instantiate(name, under.Get());
    });
}

bool IsCached(std::string_view key, AssetKind kind) {
    const AssetEntry* entry = Find(key, kind);
    if (!entry) {
        return false;
    }
    const Pack& pack = ThePack();
    switch (kind) {
    case AssetKind::Sprite: return pack.sprites.contains(entry->name);
    case AssetKind::Material: return pack.materials.contains(entry->name);
    case AssetKind::Audio: return pack.clips.contains(entry->name);
    case AssetKind::Picture: return pack.pictures.contains(entry->name);
    default: return false;
    }
}

} // namespace Assets

void Codec<std::shared_ptr<AudioClip>>::Read(JsonReader reader, std::shared_ptr<AudioClip>& value) {
    std::string name;
    ReadValue(reader, name);
    value = name.empty() ? nullptr : Assets::Audio(name);
}

void Codec<std::shared_ptr<AudioClip>>::Write(JsonWriter writer, const std::shared_ptr<AudioClip>& value) {
    if (value) {
        writer.SetString(value->Name());
    }
}

} // namespace Velmora
