/*
 * Serves sprites, sounds, materials, physics materials and shaders by path, looking first in a map
 * for that kind and loading on a miss. Background pictures pass a name check before a path under
 * "BG/" is built from them, and then load either at once or through a one-frame delay. Sprites
 * made by the streaming loaders go into a pool of their own, which is emptied as a whole once it
 * is past its limit and enough time has gone by since the last emptying. The callback loaders
 * answer with null on failure, and a cached or refused name is answered before the call returns.
 */
#include "utils/scene/AssetsPool.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "utils/Debugger.h"
#include "utils/Extensions.h"

namespace Velmora {
namespace {

bool IsBlank(std::string_view text) {
    return !StringExtention::IsTrimNotNullAndEmpty(text);
}

} // namespace

// Starts the clock that CleanResources measures against, replacing the initial -1. The sprite pool
// can therefore first be emptied more than a second after creation.
void AssetsPool::OnCreate() {
    lastCleanTime = Time::RealSinceStart();
}

void AssetsPool::OnStart() {
    GetNode().keepAcrossScenes = true;
}

void AssetsPool::SetMaxGameBgAtlasCountInPool(bool /*splash*/) {
    // The limit is compared with > before an insert, so with 3 a fourth background still goes in
    // without any cleaning. Only the insert after that, finding 4 entries, tries to make room.
    maxGameBgAtlasCountInPool = 3;
}

void AssetsPool::PreloadSprites(const std::vector<std::string>& preloadRes) {
    for (const std::string& path : preloadRes) {
        // A path listed twice is loaded once, since the second pass finds the entry made by the
        // first.
        GetSpriteFromImageTemplate(path, true);
    }
}

SpriteRef AssetsPool::GetSpriteFromImageTemplate(std::string_view path, bool addIntoPool) {
    // The maps compare with std::less<>, so a string_view is looked up without building a
    // std::string. A hit is returned whatever addIntoPool says; the flag only decides what happens
    // after a load.
    if (const auto found = spriteDic.find(path); found != spriteDic.end()) {
        return found->second;
    }
    SpriteRef sprite = Assets::Sprite(path);
    if (!sprite) {
        Debugger::LogDError("error in AssetsPool GetSpriteFromImageTemplate obj is null. " + std::string(path));
    }
    if (addIntoPool) {
        // The null of a failed load is stored as well, so later requests for that path return null
        // from the map without another load or log line.
        spriteDic.emplace(path, sprite);
    }
    return sprite;
}

std::shared_ptr<AudioClip> AssetsPool::GetAudioClipFromSoundPool(std::string_view path, bool addIntoPool) {
    if (const auto found = soundDic.find(path); found != soundDic.end()) {
        return found->second;
    }
    std::shared_ptr<AudioClip> clip = Assets::Audio(path);
    // Unlike sprites, a missing clip is not remembered, so the next request tries the load again.
    if (clip && addIntoPool) {
        soundDic.emplace(path, clip);
    }
    return clip;
}

MaterialRef AssetsPool::GetMaterial(std::string_view path, bool addIntoPool) {
    if (const auto found = materialDic.find(path); found != materialDic.end()) {
        return found->second;
    }
    MaterialRef material = Assets::Material(path);
    if (material && addIntoPool) {
        materialDic.emplace(path, material);
    }
    return material;
}

std::shared_ptr<const PhysicsMaterial2D> AssetsPool::GetPhysicsMaterial2D(std::string_view path, bool addIntoPool) {
    if (const auto found = physicsMaterialDic.find(path); found != physicsMaterialDic.end()) {
        return found->second;
    }
    const std::optional<std::string> text = Assets::Text(path);
    if (!text) {
        return nullptr;
    }
    std::shared_ptr<const PhysicsMaterial2D> material;
    // A parse failure is turned into a null answer here, so a JsonError does not reach the caller.
    // Nothing is stored in that case, and the text is read and parsed again on the next request.
    try {
        material = std::make_shared<const PhysicsMaterial2D>(FromJsonText<PhysicsMaterial2D>(*text));
    } catch (const JsonError& error) {
        Debugger::LogDError("error in AssetsPool GetPhysicsMaterial2D " + std::string(path) + ": " + error.what());
        return nullptr;
    }
    if (addIntoPool) {
        physicsMaterialDic.emplace(path, material);
    }
    return material;
}

// The map keeps plain pointers and owns none of the shader sources, so neither the pool nor the
// caller may delete what is returned.
const Shaders::Source* AssetsPool::GetShaderFromFile(std::string_view path, bool addIntoPool) {
    if (const auto found = shaderDic.find(path); found != shaderDic.end()) {
        return found->second;
    }
    const Shaders::Source* shader = Shaders::Find(path);
    if (shader && addIntoPool) {
        shaderDic.emplace(path, shader);
    }
    return shader;
}

std::shared_ptr<AudioClip> AssetsPool::GetAudio(std::string_view path) {
    if (!Assets::Find(path, AssetKind::Template)) {
        return nullptr;
    }
    // Built under a switched-off holder, so that no hook of the template runs, and gone before this returns.
    Node* holder = Node::Create("AudioTemplate");
    holder->SetActive(false);
    std::shared_ptr<AudioClip> clip;
    if (Node* made = Assets::Instantiate(path, holder)) {
        if (const AudioSource* source = made->GetComponent<AudioSource>()) {
            // The shared pointer is copied out while the source still exists, which keeps the clip
            // alive after the holder and everything under it are destroyed.
            clip = source->clip;
        }
    }
    holder->DestroyImmediately();
    return clip;
}

int AssetsPool::UnloadUnusedAssets() {
    return Assets::ReleaseUnusedAtlases("");
}

bool AssetsPool::IsBackgroundName(std::string_view fileName) {
    // The ".." test covers the whole text, not just whole folder names, so "a..b" is refused too.
    if (IsBlank(fileName) || fileName.find('\\') != std::string_view::npos ||
        fileName.find(':') != std::string_view::npos || fileName.find("..") != std::string_view::npos) {
        return false;
    }
    // Plain names, in folders of plain names: nothing empty and nothing hidden between the slashes.
    std::size_t from = 0;
    // Checks one part between slashes per turn. For "ui_background_01/ui_background_01" the first
    // slash is at 16, the next part starts at 17, no further slash is found and the answer is
    // true. A trailing slash, as in "a/", leaves from equal to the length, which substr allows;
    // the last part is then empty and the name is refused.
    while (true) {
        const std::size_t slash = fileName.find('/', from);
        const std::string_view part = fileName.substr(from, slash == std::string_view::npos ? slash : slash - from);
        if (part.empty() || part.front() == '.') {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        from = slash + 1;
    }
}

std::string AssetsPool::BackgroundPath(std::string_view fileName) {
    return std::string(BG_SPRITE_PATH) + std::string(fileName) + ".jpg";
}

SpriteRef AssetsPool::GetBgSprite(std::string_view spriteName) {
    if (!IsBackgroundName(spriteName)) {
        Debugger::LogDError("error in GetBgSprite: refused a name outside " + std::string(BG_SPRITE_PATH) +
                            ".  file: " + std::string(spriteName));
        return nullptr;
    }
    // The key is the full path, such as "BG/name.jpg", in the same map that
    // GetSpriteFromImageTemplate uses. CleanResources does not touch that map, so these sprites
    // stay for as long as the pool does.
    const std::string path = BackgroundPath(spriteName);
    if (const auto found = spriteDic.find(path); found != spriteDic.end()) {
        return found->second;
    }
    // Backgrounds are packed as whole pictures, not atlas sprites.
    std::shared_ptr<Texture> texture = Assets::Picture(path);
    if (!texture) {
        Debugger::LogDError("error in GetBgSprite: no picture.  file: " + path);
        return nullptr;
    }
    SpriteRef sprite = Sprite::Whole(texture, std::string(spriteName));
    spriteDic.emplace(path, sprite);
    return sprite;
}

// Runs either loaded or failed, not both. A refused name fails before this returns, while a
// missing picture is only found out in the delayed step. The path is built beforehand and copied
// into the closure, because the caller's string_view may be gone by then.
void AssetsPool::LoadBackground(std::string_view fileName, Action<std::shared_ptr<Texture>> loaded, Action<> failed) {
    if (!IsBackgroundName(fileName)) {
        Debugger::LogDError("error in LoadGameBgFromStreamingWebRequest: refused a name outside " +
                            std::string(BG_SPRITE_PATH) + ".  file: " + std::string(fileName));
        failed();
        return;
    }
    const std::string path = BackgroundPath(fileName);
    AfterFrames(1,
                {this, [path, loaded, failed] {
                     std::shared_ptr<Texture> texture = Assets::Picture(path);
                     if (!texture) {
                         Debugger::LogDError("error in LoadGameBgFromStreamingWebRequest: no picture.  file: " + path);
                         failed();
                         return;
                     }
                     loaded(std::move(texture));
                 }});
}

void AssetsPool::LoadGameBgFromStreamingWebRequest(std::string_view fileName, Action<SpriteRef> loadCmplCallback) {
    // A hit or a blank name has already been answered when this is true, so going on would call
    // back a second time. Callers must be ready for the callback to run before this function
    // returns.
    if (AnswerCachedOrBlank(fileName, loadCmplCallback)) {
        return;
    }
    const std::string name(fileName);
    LoadBackground(fileName,
                   {this,
                    [this, name, loadCmplCallback](std::shared_ptr<Texture> texture) {
                        loadCmplCallback(CacheBackground(name, std::move(texture)));
                    }},
                   [loadCmplCallback] { loadCmplCallback(nullptr); });
}

// Looking in the pool before any name check is enough, because both loaders that fill it refuse
// bad names before they insert. A blank name gets null without a log line.
bool AssetsPool::AnswerCachedOrBlank(std::string_view fileName, const Action<SpriteRef>& loadCmplCallback) {
    if (const auto found = gameBgSpriteFromStreamingPool.find(fileName); found != gameBgSpriteFromStreamingPool.end()) {
        loadCmplCallback(found->second);
        return true;
    }
    if (IsBlank(fileName)) {
        loadCmplCallback(nullptr);
        return true;
    }
    return false;
}

SpriteRef AssetsPool::CacheBackground(const std::string& name, std::shared_ptr<Texture> texture) {
    // Cleaning may decline because the last one was too recent, so the pool can grow past its
    // limit for a while; the new background is kept either way.
    if (static_cast<int>(gameBgSpriteFromStreamingPool.size()) > maxGameBgAtlasCountInPool) {
        CleanResources();
    }
    // If two requests for one name were waiting together, the second emplace leaves the first
    // sprite in place and returns it, so both callers share one sprite.
    return gameBgSpriteFromStreamingPool.emplace(name, Sprite::Whole(std::move(texture), name)).first->second;
}

void AssetsPool::LoadGameBgFromStreaming(std::string_view fileName, Action<SpriteRef> loadCmplCallback) {
    if (AnswerCachedOrBlank(fileName, loadCmplCallback)) {
        return;
    }
    // A refused name and a missing picture both end up as a null texture, and so share one log
    // line and one null callback.
    std::shared_ptr<Texture> texture = IsBackgroundName(fileName) ? Assets::Picture(BackgroundPath(fileName)) : nullptr;
    if (!texture) {
        Debugger::LogDError("error in LoadGameBgFromStreaming newSpriteBg is null");
        loadCmplCallback(nullptr);
        return;
    }
    loadCmplCallback(CacheBackground(std::string(fileName), std::move(texture)));
}

void AssetsPool::LoadTextureFromStreamingWebRequest(std::string_view fileName,
                                                    Action<std::shared_ptr<Texture>> loadCmplCallback) {
    if (IsBlank(fileName)) {
        loadCmplCallback(nullptr);
        return;
    }
    // Textures have their own pool, keyed by the bare name. A background already loaded as a
    // sprite is not found here, and CleanResources does not empty this pool.
    if (const auto found = gameBgTextureFromStreamingPool.find(fileName);
        found != gameBgTextureFromStreamingPool.end()) {
        loadCmplCallback(found->second);
        return;
    }
    const std::string name(fileName);
    LoadBackground(fileName,
                   {this,
                    [this, name, loadCmplCallback](std::shared_ptr<Texture> texture) {
                        // Same limit as for sprites but with no waiting time: a pool holding 4
                        // entries is cleared at once before the fifth goes in.
                        if (static_cast<int>(gameBgTextureFromStreamingPool.size()) > maxGameBgAtlasCountInPool) {
                            gameBgTextureFromStreamingPool.clear();
                        }
                        const auto [entry, added] = gameBgTextureFromStreamingPool.emplace(name, std::move(texture));
                        // Answers from the map entry rather than from texture, which has been
                        // moved from; the entry may also be an older one left by an earlier
                        // request for the same name.
                        loadCmplCallback(entry->second);
                    }},
                   [loadCmplCallback] { loadCmplCallback(nullptr); });
}

void AssetsPool::CleanResources() {
    const double now = Time::RealSinceStart();
    if (lastCleanTime < 0) {
        lastCleanTime = now;
    }
    const double since = std::abs(now - lastCleanTime);
    Debugger::LogD("try clear gameBgSpriteFromStreamingPool " + std::to_string(since));
    // With a last clean at 10.0, a call at 10.6 keeps everything and leaves the clock alone, while
    // one at 11.2 clears. Exactly one second is not enough.
    if (since > MIN_CLEAN_POOL_INTERVAL) {
        Debugger::LogD("clear gameBgSpriteFromStreamingPool");
        // The pool gives up its own references before unused atlases are released, so that it is
        // not itself what keeps them in use.
        gameBgSpriteFromStreamingPool.clear();
        UnloadUnusedAssets();
        Debugger::LogDWarning("UnloadUnusedAssets1");
        lastCleanTime = now;
    }
}

VELMORA_COMPONENT(AssetsPool);

} // namespace Velmora
