/*
 * Chooses the network for a placement and keeps its cap and interval. NormalizeWeights has to come
 * before a choice, since it either sets the shares that Draw adds up or puts the highest weight
 * first. The choice stays in ready, and IsReady asks that one alone while it has an adapter. The
 * show count and the time of its last change are saved under the placement's name; the interval is
 * not saved.
 */
#include "online/ads/ad_placement.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/core/excerpt.h"

namespace {

/// Weights that add up to no more than this count as equal.
constexpr float negligibleWeight = 0.01f;
constexpr double secondsPerHour = 3600;

// The list must not be empty. With shares of 0.5, 0.3 and 0.2, a draw of 0.6 passes the first sum,
// 0.5, and stops at the second, 0.8.
const AdNetworkEntry& Draw(const List<AdNetworkEntry>& networks) {
    if (networks.Count() == 1) return networks.front();
    const float draw = Random::Range(0.0f, 1.0f);
    float sum = 0;
    for (const AdNetworkEntry& entry : networks) {
        sum += entry.normalizedWeight;
        if (draw <= sum) return entry;
    }
    // Rounding can leave the sum of the shares just under 1, so a draw close to 1 may pass them
    // all.
    return networks.front();
}

}  // namespace

void AdNetworkEntry::Describe(Schema& schema) {
    schema.Field("kind", kind);
    schema.Field("data", data);
    schema.Field("weight", weight);
}

void AdPlacement::Describe(Schema& schema) {
    schema.Field("name", name).Required();
    schema.Field("defaultNetworks", defaultNetworks);
    schema.Field("markedNetworks", markedNetworks);
    schema.Field("interval", interval);
    schema.Field("persistent", persistent);
    schema.Field("prepareOnDemand", prepareOnDemand);
    schema.Field("weightedChoice", weightedChoice);
    schema.Field("showCap", showCap);
    schema.Field("capWindowHours", capWindowHours);
}

void AdPlacement::SetShowCount(int count) {
    // Without a cap the upper limit is 0, so such a placement counts nothing.
    count = std::clamp(count, 0, std::max(showCap, 0));
    // A show at the full cap leaves the saved time alone, and so does not prolong the window.
    if (count == showCount) return;
    showCount = count;
    const std::string now = DateTime::UtcNow().ToUtcText();
    PrefsStore::SetScrambledInt(PrefKeys::AdShowCount(name), count);
    PrefsStore::SetScrambledString(PrefKeys::AdShowTime(name), now);
    Debug::Log("Ads: {} has had {} of {} shows at {}", Text::Excerpt(name), count, showCap, now);
}

void AdPlacement::RestoreShowCount() {
    showCount = std::min(PrefsStore::GetScrambledInt(PrefKeys::AdShowCount(name)), showCap);
    const std::optional<DateTime> changed =
        DateTime::ParseSavedMoment(PrefsStore::GetScrambledString(PrefKeys::AdShowTime(name)));
    // Counted in UTC, so that a new time zone, summer time or a new year neither ends the window early nor draws it
    // out. A change further ahead than a window came from a clock that was set back since, and holds nothing.
    const double window = capWindowHours * secondsPerHour;
    // A time that is missing or unreadable counts as a whole window, which clears the count.
    const double sinceChange = changed ? DateTime::UtcNow().SecondsSince(*changed) : window;
    if (std::abs(sinceChange) >= window) SetShowCount(0);
}

bool AdPlacement::HasIntervalPassed() const { return Time::GetPreciseRealtimeSinceStartup() >= nextShowTime; }

void AdPlacement::AllowShowIn(float seconds) { nextShowTime = Time::GetPreciseRealtimeSinceStartup() + seconds; }

void AdPlacement::NormalizeWeights() {
    if (!weightedChoice) {
        std::ranges::stable_sort(networks, std::greater(), &AdNetworkEntry::weight);
        return;
    }
    float sum = 0;
    for (const AdNetworkEntry& entry : networks) sum += entry.weight;
    for (AdNetworkEntry& entry : networks) {
        // Weights of 3 and 1 become 0.75 and 0.25; four networks without weights get 0.25 each.
        entry.normalizedWeight = sum > negligibleWeight ? entry.weight / sum : 1 / static_cast<float>(networks.Count());
    }
}

AdPlacement::Choice AdPlacement::ChooseWeighted() {
    if (networks.empty()) return {};
    const AdNetworkEntry& drawn = Draw(networks);
    if (persistent) return {drawn.adapter, drawn.data};
    ready = {drawn.adapter, drawn.data};
    // The drawn network is asked for an ad even though another may serve this time. If none is
    // ready, the drawn one stays chosen.
    if (drawn.adapter && !drawn.IsReady()) {
        drawn.adapter->Request(drawn.data);
        ChooseReady();
    }
    return ready;
}

void AdPlacement::ChooseReady() {
    const auto first = std::ranges::find_if(networks, &AdNetworkEntry::IsReady);
    if (first != networks.end()) ready = {first->adapter, first->data};
}

bool AdPlacement::IsReady() {
    if (current.adapter) return current.IsReady();
    if (ready.adapter) return ready.IsReady();
    if (weightedChoice) {
        ChooseWeighted();
    } else {
        ChooseReady();
    }
    return ready.IsReady();
}
