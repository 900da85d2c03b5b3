/*
 * Sorts animation clips into kinds by searching their names for known words; the place of a word
 * in the caller's list is the number of its kind.
 */
#include "ui/anim/ClipKinds.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/anim/Animator.h"

namespace Velmora {

std::optional<size_t> FirstWordIn(std::string_view name, std::span<const std::string_view> words) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (size_t index = 0; index < words.size(); ++index) {
        // Only the name is lower-cased, so a word must itself be in lower case to match.
        if (lower.find(words[index]) != std::string::npos) {
            return index;
        }
    }
    return std::nullopt;
}

void MarkClipKinds(const Animator* animator, std::span<const std::string_view> words, std::span<bool> found) {
    if (!animator || !animator->controller) {
        return;
    }
    for (const auto& clip : animator->controller->clips) {
        if (const std::optional<size_t> kind = clip ? FirstWordIn(clip->name, words) : std::nullopt) {
            // `found` needs an entry for each word. Flags are set here and not cleared.
            found[*kind] = true;
        }
    }
}

} // namespace Velmora
