#include "progression/reward_manager.h"

#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"

VELTRANE_COMPONENT(RewardManager);

void RewardManager::Describe(Schema& schema) { schema.Field("playThreshold", playThreshold); }

bool RewardManager::IsPlayThresholdReached() const { return PrefsStore::GetInt(PrefKeys::playCount) >= playThreshold; }
