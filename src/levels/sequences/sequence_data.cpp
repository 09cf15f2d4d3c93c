/*
 * Holds the captions and voices of a cutscene by difficulty, and the record of whether it has been
 * seen. The getters pick the entry by the difficulty selected at the time of the call, so
 * IsAvailable has to be true before they are used. A voice comes from the clip that Preload kept
 * or is loaded on demand.
 */
#include "levels/sequences/sequence_data.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"

VELTRANE_COMPONENT(SequenceData);

namespace {

// Null without a clip name, so that a silent entry does not look up the bare folder.
Shared<AudioClip> LoadVoice(const SequenceEntry& entry) {
    return entry.clipName.empty() ? nullptr : Resources::Load<AudioClip>("voices/" + entry.clipName);
}

}  // namespace

void SequenceEntry::Describe(Schema& schema) {
    schema.Field("captionKey", captionKey);
    schema.Field("clipName", clipName);
    schema.Field("duration", duration);
    schema.Field("raisesFinished", raisesFinished);
}

void SequenceRef::Describe(Schema& schema) {
    schema.Field("index", index);
    schema.Field("startObjects", startObjects);
    schema.Field("endObjects", endObjects);
}

void SequenceData::Describe(Schema& schema) {
    schema.Field("entries", entries);
    schema.Field("startDelay", startDelay);
    schema.Field("holdTime", holdTime);
    schema.Field("layout", layout);
    schema.Field("portraitIndex", portraitIndex);
    schema.Field("slowMotion", slowMotion);
    schema.Field("hideHudElement", hideHudElement);
    schema.Field("onceOnly", onceOnly);
    schema.Field("deferSeenFlag", deferSeenFlag);
    schema.Field("seenKey", seenKey);
    schema.Field("noPreload", noPreload);
    schema.Field("unloadPreviousPortrait", unloadPreviousPortrait);
    schema.Field("startObjects", startObjects);
    schema.Field("endObjects", endObjects);
}

const SequenceEntry& SequenceData::GetEntry() const { return entries[GameState::GetLevelSetting()]; }

// With two entries, difficulty 2 has none and the cutscene is left out. The index is tested before
// GetCaptionKey, which indexes the entries directly. A cutscene seen at difficulty 0 can still
// play at 1.
bool SequenceData::IsAvailable() const {
    const int difficulty = GameState::GetLevelSetting();
    if (onceOnly && PrefsStore::GetInt(PrefKeys::SequenceSeen(seenKey, difficulty)) == 1) return false;
    return entries.HasIndex(difficulty) && !GetCaptionKey().empty();
}

void SequenceData::SaveSeenFlag() const {
    PrefsStore::SetInt(PrefKeys::SequenceSeen(seenKey, GameState::GetLevelSetting()), 1);
}

Shared<AudioClip> SequenceData::GetClip() const { return cachedClip ? cachedClip : LoadVoice(GetEntry()); }

// Call it once the difficulty is set: GetClip goes on returning the voice kept here.
void SequenceData::Preload() {
    if (!noPreload && IsAvailable()) cachedClip = LoadVoice(GetEntry());
}

void SequenceData::ComputeDurations() {
    for (SequenceEntry& entry : entries) {
        // Entries without a voice keep the duration they were given.
        if (const Shared<AudioClip> voice = LoadVoice(entry)) entry.duration = voice->GetLength();
    }
}
