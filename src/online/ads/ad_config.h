#pragma once

#include "online/ads/ad_placement.h"

/// The placements that the server publishes. A download is kept in the preferences, and used from the next start.
/// docs/ads.md gives the document's form.
namespace AdConfig {

inline constexpr int version = 3;
/// A document with more is refused. The game has far fewer placement names, and a placement of a name that is taken
/// is dropped.
inline constexpr int maxPlacements = 100;
/// A placement with more networks is refused, so that a saved count cannot be larger either.
inline constexpr int maxNetworks = 100;

/// Does nothing without an address.
Routine Download(std::string address);
/// A malformed document leaves no configuration at all.
void Store(std::string_view text);
/// Empty when none is kept, or one of another version.
List<AdPlacement> Restore();

}  // namespace AdConfig
