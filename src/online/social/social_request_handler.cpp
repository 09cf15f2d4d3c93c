/*
 * Turns game events into statistics for the hub and grants the rewards of stored requests. Awake
 * makes the subscriptions, and from then on events drive everything here. Requests are fetched
 * from the hub, granted one by one and then cleared together. Without a hub, statistics are
 * dropped and requests are left alone.
 */
#include "online/social/social_request_handler.h"

#include "foundation/names.h"
#include "levels/level_manager.h"
#include "online/notifications/reminder_scheduler.h"
#include "online/server_json.h"
#include "online/server_protocol.h"
#include "online/social/social_hub.h"
#include "progression/energy_timer.h"
#include "progression/items/item_store.h"
#include "progression/player_progress.h"
#include "screens/results/results_screen.h"
#include "ship/weapons/pickup_power_weapon.h"
#include "ui/ui_manager.h"
#include "world/collectibles/beam_catchable.h"
#include "world/units/unit_base.h"

VELTRANE_COMPONENT(SocialRequestHandler);

namespace {

void GrantRequest(const Json& request) {
    const std::string kind = ServerJson::GetText(request, "kind");
    if (kind == "stars") {
        // A missing or unreadable amount adds 0 stars.
        PlayerProgress::AddGrantedStars(Text::ParseInt(ServerJson::GetText(request, "amount")).value_or(0));
    } else if (kind == "offer") {
        ReminderScheduler::GetInstance().SetEnabled(true);
    } else if (kind == "energy") {
        EnergyTimer::GetInstance().RefillAndSave();
    } else if (kind == "item") {
        // A kind that matches none of these grants nothing, yet ProcessRequests clears the request
        // with the others.
        ItemStore::GetInstance().GrantRandomGift();
    }
}

void ReportStat(const std::string& key, int value = 1) {
    // Units can be killed while no hub exists; the check keeps a statistic from creating one.
    if (SocialHub::Exists()) SocialHub::GetInstance().RecordStat(key, value);
}

}  // namespace

void SocialRequestHandler::Awake() {
    SingletonBehaviour::Awake();
    // An unregistered copy must not subscribe, or each kill and rescue would be reported by both
    // instances.
    if (!IsRegistered()) return;
    SocialHub::OnRequestsStored.Add(this, &SocialRequestHandler::ProcessRequests);
    PickupPowerWeapon::OnPowered.Add(this, [] { ReportStat("blasts"); });
    BeamCatchable::OnExtraReward.Add(this, [] { ReportStat("specialRescues"); });
    UnitBase::OnUnitKilled.Add(this, &SocialRequestHandler::OnUnitKilled);
    LevelManager::OnResultsSaved.Add(this, &SocialRequestHandler::ReportLevelStats);
    LevelManager::OnLevelCompleted.Add(this, &SocialRequestHandler::ReportLevelStats);
    LevelManager::OnPlayStopped.Add(this, &SocialRequestHandler::OnLevelAbandoned);
    // Best scores and view refreshes serve as further chances to grant requests that were already
    // stored when this component subscribed.
    ResultsScreen::OnBestScoreRaised.Add(this, &SocialRequestHandler::ProcessRequests);
    UiManager::OnViewRefreshed.Add(this, &SocialRequestHandler::ProcessRequests);
}

void SocialRequestHandler::ProcessRequests() {
    if (!SocialHub::Exists()) return;
    SocialHub& hub = SocialHub::GetInstance();
    for (const SocialHub::StoredRequest& request : hub.GetRequests()) GrantRequest(request.content);
    // Cleared after the grants, so the next trigger does not give the same rewards again.
    // GetRequests returned decoded copies, so the loop does not depend on the store.
    hub.ClearRequests();
}

void SocialRequestHandler::OnUnitKilled(UnitBase& unit) {
    for (const std::string tag : {TagNames::airUnit, TagNames::groundUnit, TagNames::seaUnit, TagNames::boss}) {
        // The tag becomes part of the key, so each kind of unit has its own count. A unit with
        // none of these tags adds to no kill count here.
        if (unit.GetGameObject().CompareTag(tag)) ReportStat("kills" + tag);
    }
    // Counted in addition to the kill above. Neutral units are left out of this count but not of
    // the kills.
    if (unit.GetFlag() && !unit.neutral) ReportStat("rammed");
}

void SocialRequestHandler::ReportLevelStats() {
    const Ref<LevelManager> level = LevelManager::Instance;
    // The level may be gone when the event arrives. The hub is checked here as well as in
    // ReportStat because the flush below calls it directly.
    if (!level || !SocialHub::Exists()) return;
    ReportStat(StatKeys::kills, level->GetKills());
    ReportStat("wavesCleared", level->GetWavesCleared());
    ReportStat(StatKeys::coins, level->GetCoinsCollected());
    ReportStat(StatKeys::rescues, level->GetBonusObjectsCollected());
    // Flushed once, after all four values are recorded, so that they can go out together.
    SocialHub::GetInstance().FlushStats();
}

void SocialRequestHandler::OnLevelAbandoned() {
    // An abandoned level reports what was reached so far, through the same path as a completed
    // one.
    ReportLevelStats();
    ProcessRequests();
}
