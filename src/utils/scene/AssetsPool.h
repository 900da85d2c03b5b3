#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Material.h"
#include "engine/render/Shaders.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/SceneSingleton.h"

namespace Velmora {

class AudioClip;

/// Caches assets loaded by name from the pack, and the table backgrounds: the JPEG pictures under "BG/", named for
/// their background. The background sprite cache holds a few at a time; past that it is emptied, at most once a
/// second. A background name that would leave "BG/" is refused, and every load calls back, with none on failure.
class AssetsPool : public Component, public SceneSingleton<AssetsPool> {
public:
    static constexpr std::string_view BG_SPRITE_PATH = "BG/";
    static constexpr float MIN_CLEAN_POOL_INTERVAL = 1.0f;

    void SetMaxGameBgAtlasCountInPool(bool splash);
    int MaxGameBgAtlasCountInPool() const { return maxGameBgAtlasCountInPool; }

    /// A missing sprite is logged; with `addIntoPool` the answer is cached, a missing one too.
    SpriteRef GetSpriteFromImageTemplate(std::string_view path, bool addIntoPool);
    /// Each path's sprite into the cache, in order.
    void PreloadSprites(const std::vector<std::string>& preloadRes);
    std::shared_ptr<AudioClip> GetAudioClipFromSoundPool(std::string_view path, bool addIntoPool);
    MaterialRef GetMaterial(std::string_view path, bool addIntoPool);
    /// A 2-D physics material, the text asset at `path` read as one; none, logged, when it is missing or unreadable.
    std::shared_ptr<const PhysicsMaterial2D> GetPhysicsMaterial2D(std::string_view path, bool addIntoPool);
    /// A shader by its name ("UI/Additive"); cached, as clips and materials are, only when found and `addIntoPool`.
    const Shaders::Source* GetShaderFromFile(std::string_view path, bool addIntoPool);
    /// The clip of the sound player in the template at `path`, or none; not cached.
    std::shared_ptr<AudioClip> GetAudio(std::string_view path);
    /// Lets go of every atlas that nothing shows, and answers how many went.
    static int UnloadUnusedAssets();

    /// Whether a background's file name stays inside "BG/": plain names, maybe in folders ("ui_background_01/
    /// ui_background_01"), with no "..", nothing hidden, absolute or empty.
    static bool IsBackgroundName(std::string_view fileName);
    /// "BG/" + name + ".jpg".
    static std::string BackgroundPath(std::string_view fileName);
    /// The packaged background of that name at once, or none when it is missing or its name leaves "BG/". Kept in
    /// the sprite cache, so that asking twice for one theme gives the same sprite.
    SpriteRef GetBgSprite(std::string_view spriteName);
    /// On a later frame, or at once from the cache. A blank, refused or missing name is logged where it is a fault,
    /// and called back with none.
    void LoadGameBgFromStreamingWebRequest(std::string_view fileName, Action<SpriteRef> loadCmplCallback);
    /// The same at once, from the pack's own files; every failure is logged and called back with none.
    void LoadGameBgFromStreaming(std::string_view fileName, Action<SpriteRef> loadCmplCallback);
    void LoadTextureFromStreamingWebRequest(std::string_view fileName,
                                            Action<std::shared_ptr<Texture>> loadCmplCallback);
    void CleanResources();

    size_t CachedBackgroundCount() const { return gameBgSpriteFromStreamingPool.size(); }
    bool IsSpriteCached(std::string_view path) const { return spriteDic.find(path) != spriteDic.end(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// The picture of a background on a later frame; a refused or missing one is logged and fails.
    void LoadBackground(std::string_view fileName, Action<std::shared_ptr<Texture>> loaded, Action<> failed);
    /// Keeps a loaded background in the sprite cache, emptying the cache first when it is past its size.
    /// Answers a background already in the pool, or none for a blank name; false when it must be loaded.
    bool AnswerCachedOrBlank(std::string_view fileName, const Action<SpriteRef>& loadCmplCallback);
    SpriteRef CacheBackground(const std::string& name, std::shared_ptr<Texture> texture);

    std::map<std::string, SpriteRef, std::less<>> spriteDic;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> soundDic;
    std::map<std::string, MaterialRef, std::less<>> materialDic;
    std::map<std::string, std::shared_ptr<const PhysicsMaterial2D>, std::less<>> physicsMaterialDic;
    std::map<std::string, const Shaders::Source*, std::less<>> shaderDic;
    std::map<std::string, SpriteRef, std::less<>> gameBgSpriteFromStreamingPool;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> gameBgTextureFromStreamingPool;
    int maxGameBgAtlasCountInPool = 3;
    /// Seconds of the frame loop's real time; the construction time at first.
    double lastCleanTime = -1;
};

} // namespace Velmora
