#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace Velmora {

/// A sound decoded into the mixer's format, ready to be played by any number of voices at once. Clips come from the
/// pack through Assets::Audio, and are shared.
class AudioClip {
public:
    /// WAV or OGG. Null, logged, when the bytes are not a sound. Without a sound device the clip still has its length.
    static std::shared_ptr<AudioClip> FromBytes(std::string_view bytes, std::string name = {});

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return length; }

    /// For the mixer; null when there is none.
    Mix_Chunk* Chunk() const { return chunk; }

private:
    AudioClip(Mix_Chunk* chunk, std::string name, float length) : name(std::move(name)), length(length), chunk(chunk) {}

    std::string name;
    float length = 0;
    Mix_Chunk* chunk = nullptr;
};

} // namespace Velmora
