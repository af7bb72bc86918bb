#pragma once

/// Names that several parts of the game must agree on.
namespace Tavrin::Constants {

namespace Scene {
inline constexpr int LOADER_INDEX = 0;
inline constexpr const char* Loader = "Loader";
inline constexpr const char* Lobby = "Main Menu";
inline constexpr const char* Gameplay = "Gameplay";
} // namespace Scene

namespace Ads {
inline constexpr const char* AD_BREAK = "ad_break_inter";
} // namespace Ads

namespace Locale {
inline constexpr const char* NO_ADS_AVAILABLE = "SID_NO_ADS_AVAILABLE";
} // namespace Locale

} // namespace Tavrin::Constants
