/*
 * Keeps a downloaded ad configuration in scrambled preferences and builds placements from it.
 * Download fetches the text, Store checks it and writes it value by value under keys made of the
 * placement's index, the network's index and the member's name, and Restore reads the same keys
 * back. The placement count is the hinge: it is written after the values it covers, and Discard
 * deletes it to drop them all. Faults travel as std::invalid_argument, which Store and Restore
 * catch; other exceptions pass through.
 */
#include "online/ads/ad_config.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/device/native_utils.h"
#include "platform/core/enum_names.h"
#include "platform/core/excerpt.h"
#include "platform/net/www.h"

namespace {

// These also end the preference keys, so they must not change.
namespace Member {

constexpr const char* placements = "placements";
constexpr const char* name = "name";
constexpr const char* interval = "interval";
constexpr const char* persistent = "persistent";
constexpr const char* onDemand = "onDemand";
constexpr const char* weighted = "weighted";
constexpr const char* cap = "cap";
constexpr const char* capHours = "capHours";
constexpr const char* networks = "networks";
constexpr const char* data = "data";
constexpr const char* weight = "weight";

}  // namespace Member

// The position in the list of names is taken as the enumerator's value, so the enum must count up
// from 0 in that order; the third name gives the value 2.
std::optional<AdNetworkKind> ParseKind(std::string_view name) {
    const auto& names = EnumNames<AdNetworkKind>::all;
    const auto found = std::ranges::find(names, name);
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<AdNetworkKind>(found - names.begin());
}

// The result refers into the document, which must outlive it.
const Json::Elements& RequireArray(const Json& object, std::string_view name) {
    const Json* member = object.Find(name);
    if (!member || !member->IsArray()) throw std::invalid_argument(Text::Format("there is no array \"{}\"", name));
    return member->GetElements();
}

/// Anything but a number, a flag or a text leaves the earlier value.
void StoreValue(const std::string& key, const Json* value) {
    if (!value) return;
    if (value->IsString()) PrefsStore::SetScrambledString(key, value->ToText());
    if (value->IsBool()) PrefsStore::SetScrambledInt(key, *value->AsBool());
    if (value->IsFraction()) PrefsStore::SetScrambledFloat(key, static_cast<float>(*value->AsNumber()));
    if (!value->IsInteger()) return;
    // Checked before the cast, which would change the number: 3000000000 does not fit a 32-bit
    // int, and the whole document is refused.
    if (!std::in_range<int>(*value->AsInteger())) throw std::invalid_argument("a number is too large");
    PrefsStore::SetScrambledInt(key, static_cast<int>(*value->AsInteger()));
}

void StorePlacement(int index, const Json& placement) {
    using namespace Member;
    for (const char* member : {name, interval, persistent, onDemand, weighted, cap, capHours}) {
        StoreValue(PrefKeys::AdPlacementMember(index, member), placement.Find(member));
    }
    // Counts the networks saved, not those listed. Of three networks whose second has an unknown
    // kind, the first and third are saved under 0 and 1, and the count is 2.
    int kept = 0;
    const Json::Elements& listed = RequireArray(placement, networks);
    if (std::ssize(listed) > AdConfig::maxNetworks) throw std::invalid_argument("a placement lists too many networks");
    for (const Json& network : listed) {
        if (!network.IsObject()) throw std::invalid_argument("a network is no object");
        const Json* kind = network.Find(name);
        if (!kind || !ParseKind(kind->ToText())) continue;
        StoreValue(PrefKeys::AdNetwork(index, kept), kind);
        for (const char* member : {data, weight}) {
            StoreValue(PrefKeys::AdNetworkMember(index, kept, member), network.Find(member));
        }
        ++kept;
    }
    PrefsStore::SetScrambledInt(PrefKeys::AdNetworkCount(index), kept);
}

// Limits the Regional kind to the locale values in its data, separated by semicolons; with empty
// data it serves everywhere.
bool ServesThisCountry(const AdNetworkEntry& entry) {
    return entry.kind != AdNetworkKind::Regional || entry.data.empty() ||
           Text::Split(entry.data, ";").Contains(NativeUtils::GetLocaleValue());
}

AdNetworkEntry RestoreNetwork(int placement, int index) {
    const auto kind = ParseKind(PrefsStore::GetScrambledString(PrefKeys::AdNetwork(placement, index)));
    // Store saves known kinds, but a saved name can be unknown if the enum has changed since. One
    // such entry drops the whole configuration.
    if (!kind) throw std::invalid_argument("a network is of no known kind");
    return {.kind = *kind,
            .data = PrefsStore::GetScrambledString(PrefKeys::AdNetworkMember(placement, index, Member::data)),
            .weight = PrefsStore::GetScrambledFloat(PrefKeys::AdNetworkMember(placement, index, Member::weight))};
}

AdPlacement RestorePlacement(int index) {
    const auto key = [index](const char* member) { return PrefKeys::AdPlacementMember(index, member); };
    AdPlacement placement;
    placement.name = PrefsStore::GetScrambledString(key(Member::name));
    placement.interval = PrefsStore::GetScrambledFloat(key(Member::interval));
    placement.persistent = PrefsStore::GetScrambledInt(key(Member::persistent)) != 0;
    placement.prepareOnDemand = PrefsStore::GetScrambledInt(key(Member::onDemand)) != 0;
    placement.weightedChoice = PrefsStore::GetScrambledInt(key(Member::weighted)) != 0;
    placement.showCap = PrefsStore::GetScrambledInt(key(Member::cap));
    placement.capWindowHours = PrefsStore::GetScrambledInt(key(Member::capHours));

    const int networkCount = PrefsStore::GetScrambledInt(PrefKeys::AdNetworkCount(index));
    for (int i = 0; i < networkCount; ++i) {
        const AdNetworkEntry entry = RestoreNetwork(index, i);
        // Filtered here and not in Store, so that a changed locale counts at the next start
        // without a new download.
        if (ServesThisCountry(entry)) placement.networks.push_back(entry);
    }
    return placement;
}

void Discard(std::string_view reason) {
    Debug::LogWarning("Ads: the downloaded configuration is dropped, since {}", Text::Excerpt(reason));
    // Without the count Restore finds no placements; the other values stay in the preferences,
    // unread, until overwritten.
    PrefsStore::DeleteScrambledKey(PrefKeys::adPlacementCount);
}

}  // namespace

Routine AdConfig::Download(std::string address) {
    if (address.empty()) co_return;
    // The time keeps caches from answering.
    const Shared<WWW> transfer = WWW::Get(address + "?time=" + Url::Escape(DateTime::Now().ToString()));
    co_await transfer;
    // A failed or empty transfer keeps the stored configuration, unlike a malformed text, which
    // Store discards.
    if (transfer->GetError().empty() && !transfer->GetText().empty()) Store(transfer->GetText());
}

void AdConfig::Store(std::string_view text) {
    try {
        // Text that does not parse becomes an empty Json, in which the array is then missing.
        const Json document = Json::Parse(text).value_or(Json());
        int count = 0;
        const Json::Elements& placements = RequireArray(document, Member::placements);
        if (std::ssize(placements) > maxPlacements) throw std::invalid_argument("it lists too many placements");
        for (const Json& placement : placements) StorePlacement(count++, placement);
        // An empty list is valid and stores 0, after which AdMediation falls back on its built-in
        // placements.
        PrefsStore::SetScrambledInt(PrefKeys::adPlacementCount, count);
        PrefsStore::SetScrambledInt(PrefKeys::adConfigVersion, version);
    } catch (const std::invalid_argument& fault) {
        Discard(fault.what());
    }
}

List<AdPlacement> AdConfig::Restore() {
    if (PrefsStore::GetScrambledInt(PrefKeys::adConfigVersion) != version) return {};
    try {
        List<AdPlacement> placements;
        const int count = PrefsStore::GetScrambledInt(PrefKeys::adPlacementCount);
        for (int i = 0; i < count; ++i) placements.push_back(RestorePlacement(i));
        return placements;
    } catch (const std::invalid_argument& fault) {
        Discard(fault.what());
        return {};
    }
}
