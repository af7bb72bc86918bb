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
inline constexpr const char* EMBASSY = "SID_EMBASSY";
inline constexpr const char* PEACE = "SID_PEACE";
inline constexpr const char* YOU_HAS_DECLARED_WAR = "SID_YOU_HAS_DECLARED_WAR";
inline constexpr const char* HAS_DECLARED_WAR_ON_YOU = "SID_HAS_DECLARED_WAR_ON_YOU";
inline constexpr const char* YOU_SIGNED_A_PEACE_AGREEMENT = "SID_YOU_SIGNED_A_PEACE_AGREEMENT";
inline constexpr const char* YOU_HAVE_OPENED_AN_EMBASSION = "SID_YOU_HAVE_OPENED_AN_EMBASSION";
inline constexpr const char* CITY = "SID_CITY";
inline constexpr const char* NEUTRAL = "SID_NEUTRAL";
inline constexpr const char* EASY = "SID_EASY";
inline constexpr const char* NORMAL = "SID_NORMAL";
inline constexpr const char* HARD = "SID_HARD";
inline constexpr const char* RANDOM = "SID_RANDOM";
inline constexpr const char* PANGEA = "SID_PANGEA";
inline constexpr const char* INLAND_SEA = "SID_INLAND_SEA";
inline constexpr const char* BAY = "SID_BAY";
inline constexpr const char* ARCHIPELAGO = "SID_ARCHIPELAGO";
inline constexpr const char* CONTINENTS = "SID_CONTINENTS";
inline constexpr const char* DOMITATION = "SID_DOMITATION";
inline constexpr const char* GLORY = "SID_GLORY";
inline constexpr const char* TECHNOLOGIES = "SID_TECHNOLOGIES";
inline constexpr const char* BUY = "SID_BUY";
inline constexpr const char* SOLVE_FREE = "SID_SOLVE_FREE";
inline constexpr const char* SOLVE = "SID_SOLVE";
inline constexpr const char* GET_EFFECT = "SID_GET_EFFECT";
inline constexpr const char* SKIP = "SID_SKIP";
inline constexpr const char* NEED_TECH = "SID_NEED_TECH";
inline constexpr const char* INGNORE = "SID_INGNORE";
inline constexpr const char* WIN_DOMINATION = "SID_WIN_DOMINATION";
inline constexpr const char* WIN_GLORY = "SID_WIN_GLORY";
inline constexpr const char* LOSE_DOMITANION = "SID_LOSE_DOMITANION";
inline constexpr const char* LOSE_GLORY = "SID_LOSE_GLORY";
inline constexpr const char* NOTIF_YOU_CAN_CAPTURE_CITY = "SID_NOTIF_YOU_CAN_CAPTURE_CITY";
inline constexpr const char* NOTIF_YOU_HAVE_CAPTURED_CITY = "SID_NOTIF_YOU_HAVE_CAPTURED_CITY";
inline constexpr const char* NOTIF_YOU_HAVE_CAPTURED_NEUTAL_CITY = "SID_NOTIF_YOU_HAVE_CAPTURED_NEUTAL_CITY";
inline constexpr const char* YOU_HAVE_MET = "SID_YOU_HAVE_MET";
inline constexpr const char* HAS_BEEN_DEFEATED = "SID_HAS_BEEN_DEFEATED";
inline constexpr const char* HAS_BEEN_BUILD = "SID_HAS_BEEN_BUILD";
inline constexpr const char* BUILD = "SID_BUILD";
inline constexpr const char* OFFER_TO_OPEN_EMBASSY = "SID_OFFER_TO_OPEN_EMBASSY";
inline constexpr const char* OFFER_TO_CONCLUDE = "SID_OFFER_TO_CONCLUDE";
inline constexpr const char* PEACE_AGREEMENT_TABLE = "SID_PEACE_AGREEMENT_TABLE";
inline constexpr const char* OPEN_AN_EMBASSY_TABLE = "SID_OPEN_AN_EMBASSY_TABLE";
inline constexpr const char* REJECTED_A_PEACE_AGREEM = "SID_REJECTED_A_PEACE_AGREEM";
inline constexpr const char* REJECTED_TO_OPEN_EMBASSY = "SID_REJECTED_TO_OPEN_EMBASSY";
inline constexpr const char* YOU_HAVE_BUILD_COUNT_IMPROVEMENT = "SID_YOU_HAVE_BUILD_COUNT_IMPROVEMENT";
inline constexpr const char* ANOTHER_FRACTION_ALREADY_BUILD_THIS = "SID_ANOTHER_FRACTION_ALREADY_BUILD_THIS";
inline constexpr const char* YOU_HAVE_DECLAREN_A_WAR_ON = "SID_YOU_HAVE_DECLAREN_A_WAR_ON";
inline constexpr const char* PEACE_AGREEMENT_SMALL = "SID_PEACE_AGREEMENT_SMALL";
inline constexpr const char* FREE = "SID_FREE";
inline constexpr const char* VERY_MUCH = "SID_VERY_MUCH";
} // namespace Locale

} // namespace Tavrin::Constants
