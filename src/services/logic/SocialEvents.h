#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

namespace Velmora {

/// The social platform's names for its standard events and parameters.
namespace SocialEventNames {
inline constexpr const char* kRegistration = "completed_registration";
inline constexpr const char* kCheckout = "initiated_checkout";
inline constexpr const char* kPurchase = "purchased";
inline constexpr const char* kContentViewed = "viewed_content";
inline constexpr const char* kSearch = "searched";
inline constexpr const char* kRating = "rated";
inline constexpr const char* kTutorial = "completed_tutorial";
inline constexpr const char* kAchievement = "unlocked_achievement";
inline constexpr const char* kWishlist = "added_to_wishlist";
inline constexpr const char* kLevelAchieved = "achieved_level";
inline constexpr const char* kLevelParameter = "level";
inline constexpr const char* kValueParameter = "value_to_sum";
inline constexpr const char* kCurrencyParameter = "currency";
} // namespace SocialEventNames

/// The social platform's app events. It starts on the next frame and never covers the game.
class SocialEvents {
public:
    virtual ~SocialEvents() = default;

    virtual void Initialize(Action<> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogEvent(const std::string& name, std::optional<double> valueToSum, const Json& parameters) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const Json& parameters) = 0;
};

} // namespace Velmora
