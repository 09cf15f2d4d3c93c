#pragma once

/// The names are those of the downloaded configuration, and the keys of the adapters.
enum class AdNetworkKind {
    None = 0,
    /// Has no adapter. Its data is a list of the countries that it serves, with ";" between them.
    Regional = 1,
    AdMobInterstitial,
    AdMobRewarded,
    ChartboostInterstitial,
    ChartboostRewarded,
    VideoAds,
    Vungle,
    // Accepted in a configuration, but never served.
    ReservedA,
    ReservedB,
    ReservedC,
    ReservedD,
    ReservedE,
};
