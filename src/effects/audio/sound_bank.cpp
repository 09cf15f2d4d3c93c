/*
 * Routes requests for short effects to one PooledSound per prefab, kept in a registry that Awake
 * fills from the listed entries and then from a resource folder. The play methods look the prefab
 * up with Find and pass on the cached effects volume, which an event keeps in step with the
 * player's setting. Level sounds read the music volume instead. Collected pickups form a chain of
 * rising pitch, and Update runs only to time the end of that chain.
 */
#include "effects/audio/sound_bank.h"

#include "effects/post/pixel_render_mode.h"
#include "foundation/game_state.h"
#include "levels/level_manager.h"
#include "platform/assets/resources.h"
#include "world/pickups/pickup_kinds.h"

VELTRANE_COMPONENT(SoundBank);

void SoundBank::Describe(Schema& schema) {
    schema.Field("chainPitchRange", chainPitchRange);
    schema.Field("chainStep", chainStep);
    schema.Field("chainResetTime", chainResetTime);
    schema.Field("levelEndedSound", levelEndedSound);
    schema.Field("levelCompletedSound", levelCompletedSound);
    schema.Field("lowResLevelEndedSound", lowResLevelEndedSound);
    schema.Field("lowResLevelCompletedSound", lowResLevelCompletedSound);
    schema.Field("entries", entries);
    schema.Field("folder", folder);
}

void SoundBank::Awake() {
    SingletonBehaviour::Awake();
    // An instance that did not become the singleton stops here, so it neither builds sources nor
    // answers the events a second time.
    if (!IsRegistered()) return;
    volume = GameState::GetVolumeA();
    chainPitch = chainPitchRange.x;
    RegisterEntries();

    ShipPickupC::OnCollected.Add(this, &SoundBank::OnPickupCollected);
    GameState::OnVolumeAChanged.Add(this, &SoundBank::SetVolume);
    LevelManager::OnLevelCompleted.Add(this, &SoundBank::HandleLevelCompleted);
    LevelManager::OnResultsSaved.Add(this, &SoundBank::HandleLevelEnded);
    PixelRenderMode::OnModeChanged.Add(this, &SoundBank::SetLowResMode);
    // No chain is running yet. The subscriptions above must outlast this, because
    // OnPickupCollected is what enables the component again.
    SetEnabled(false);
}

void SoundBank::RegisterEntries() {
    // Listed entries go first, so that their settings win: the folder pass below skips a prefab
    // that Find already knows.
    for (const PooledSound& entry : entries) Register(entry);
    if (folder.empty()) return;
    for (const Ref<GameObject>& prefab : Resources::LoadAll<GameObject>(folder)) {
        if (!Find(prefab)) Register(PooledSound(prefab));
    }
}

void SoundBank::Register(PooledSound entry) {
    // Copied out before the move below, since the error for a duplicate still needs the name after
    // the entry may have been moved from. On a duplicate, the registration made first stays in
    // force.
    const Ref<GameObject> prefab = entry.GetPrefab();
    if (!entry.Init(GetTransform())) {
        Debug::LogError("The sound {0} has no AudioSource", prefab->GetName());
    } else if (!registry.emplace(prefab, std::move(entry)).second) {
        Debug::LogError("The sound bank lists {0} twice", prefab->GetName());
    }
}

// The pointer leads into the registry, so the sources and timing that a play changes are those of
// the registered copy, not of the one in the entries list.
PooledSound* SoundBank::Find(Ref<GameObject> sound) {
    const auto found = registry.find(sound);
    return sound && found != registry.end() ? &found->second : nullptr;
}

void SoundBank::PlayClip(Ref<GameObject> sound) {
    if (PooledSound* entry = Find(sound)) entry->Play(volume);
}

void SoundBank::PlayClipAt(Ref<GameObject> sound, Vector3 position) {
    if (PooledSound* entry = Find(sound)) entry->PlayAt(position, volume);
}

void SoundBank::PlayClipScaled(Ref<GameObject> sound, float factor) {
    if (PooledSound* entry = Find(sound)) entry->PlayScaled(factor, volume);
}

void SoundBank::PlayClipAtPitch(Ref<GameObject> sound, float pitch) {
    if (PooledSound* entry = Find(sound)) entry->PlayAtPitch(pitch, volume);
}

void SoundBank::PlayClipVaried(Ref<GameObject> sound, float factor, float pitch) {
    if (PooledSound* entry = Find(sound)) entry->PlayVaried(factor, volume, pitch);
}

void SoundBank::PlayClipExact(Ref<GameObject> sound, float factor, float pitch) {
    if (PooledSound* entry = Find(sound)) entry->PlayExact(factor, volume, pitch);
}

void SoundBank::PlayClipStealing(Ref<GameObject> sound, float factor, float pitch) {
    if (PooledSound* entry = Find(sound)) entry->PlayStealing(factor, volume, pitch);
}

void SoundBank::PlayClipAtMusicVolume(Ref<GameObject> sound) {
    if (PooledSound* entry = Find(sound)) entry->Play(GameState::GetVolumeB());
}

void SoundBank::StopClip(Ref<GameObject> sound) {
    if (PooledSound* entry = Find(sound)) entry->StopSource(0);
}

float SoundBank::GetClipVolume(Ref<GameObject> sound) {
    const PooledSound* entry = Find(sound);
    return entry ? entry->GetBaseVolume() : 1;
}

void SoundBank::OnPickupCollected(PickupBase& pickup) {
    PooledSound* entry = Find(pickup.collectSound);
    if (!entry) return;
    // Frees the oldest source first, so that a quick run of pickups is still heard when the entry
    // does not allow stealing.
    if (entry->IsFull()) entry->StopSource(0);
    entry->PlayAtPitch(chainPitch, volume);

    // The pitch moves on after the play, so it applies to the next pickup. With a range of 1 to 2
    // and a step of 0.2, pickups sound at 1, 1.2, 1.4 and so on, and stay at 2 from the sixth.
    // With the default range of 1 to 1 the pitch never changes.
    chainTimer = chainResetTime;
    chainPitch = Mathf::Clamp(chainPitch + chainStep, chainPitchRange.x, chainPitchRange.y);
    SetEnabled(true);
}

void SoundBank::Update() {
    // Each pickup that has an entry sets the timer back to chainResetTime, so the chain ends only
    // after a pause of that length.
    chainTimer -= Time::GetDeltaTime();
    if (chainTimer > 0) return;
    chainPitch = chainPitchRange.x;
    SetEnabled(false);
}

void SoundBank::HandleLevelCompleted() {
    PlayClipAtMusicVolume(isLowRes ? lowResLevelCompletedSound : levelCompletedSound);
}

void SoundBank::HandleLevelEnded() { PlayClipAtMusicVolume(isLowRes ? lowResLevelEndedSound : levelEndedSound); }
