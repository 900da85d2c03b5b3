#pragma once

#include <string>
#include <string_view>

#include "engine/core/Files.h"

namespace Velmora {

/// A small built pack in a temporary directory, as the content build would leave it: a catalogue, one 64 x 32 atlas
/// with two sprites, a text, a table, a material, a half-second sound and a picture under "BG/".
class TestPack {
public:
    TestPack();

    const std::filesystem::path& Directory() const { return directory.Path(); }
    void Write(std::string_view file, std::string_view bytes) const;

    /// A PNG of one colour.
    static std::string Png(int width, int height);
    /// Mono 16-bit PCM of silence.
    static std::string Wav(float seconds, int rate = 22050);

    static constexpr std::string_view kCoinAddress = "00000000000000000000000000000c01";

private:
    Files::TemporaryDirectory directory;
};

} // namespace Velmora
