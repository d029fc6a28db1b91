#pragma once
// The analytics client and the social SDK, as the game sees them. Events go to a local
// JSON-lines file in the data folder, one line per event.

#include <string_view>

namespace AnalyticsService {
// Events sent before this are dropped (and the log says so).
void Initialise();
bool IsInitialised();
void CustomEvent(std::string_view name, float value);
}  // namespace AnalyticsService

namespace SocialSdk {
bool IsInitialised();
// Tells the SDK that the application came to the foreground.
void ActivateApp();
// Without callbacks.
void Initialise();
}  // namespace SocialSdk
