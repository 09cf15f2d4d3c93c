/*
 * Draws the panel's level bar and runs its particle effects. The pips show one group of levels at
 * a time: RefreshLevelBar chooses the group, paints its pips, and then marks the latest level if
 * the saved new-level flag is set. CreateEffects has to run before the pip and group effects can
 * be seen, since their lists are empty until then.
 */
#include "effects/animation/blink_components.h"
#include "foundation/game_config.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/particles/particle_system.h"
#include "platform/text/text_mesh.h"
#include "progression/upgrades/upgrade_shop_panel.h"
#include "screens/shop/upgrade_shop_screen.h"

namespace {

using Effect = List<Ref<ParticleSystem>>;

int GetGroupSize() { return GameConfig::GetInstance().levelsPerStep; }

Effect CreateEffect(Ref<GameObject> prefab, Ref<Transform> parent) {
    // An empty list stands for a missing effect; playing or stopping it does nothing.
    if (!prefab || !parent) return {};
    const Ref<GameObject> copy = Instantiate(prefab, parent->GetPosition(), parent->GetRotation());
    copy->GetTransform().SetParent(parent);
    return copy->GetComponentsInChildren<ParticleSystem>();
}

void Play(const Effect& effect) {
    for (const Ref<ParticleSystem>& particles : effect) particles->Play();
}

}  // namespace

void UpgradeShopPanel::CreateEffects() {
    pipEffect = CreateEffect(GetLook().pipEffectPrefab, GetTransform());
    groupEffect = CreateEffect(groupEffectPrefab, groupEffectAnchor);
}

void UpgradeShopPanel::PlayEffects() { Play(selectEffects); }

void UpgradeShopPanel::StopPipEffect() {
    for (const Ref<ParticleSystem>& particles : pipEffect) particles->Stop();
    pipEffectArmed = true;
}

void UpgradeShopPanel::SetLevelBarVisible(bool visible) {
    levelBar->SetActive(visible);
    groupNumberText->GetGameObject().SetActive(visible);
}

void UpgradeShopPanel::RefreshLevelBar() {
    // A group that has just been filled stays on show until work on the next one begins.
    const bool isResting = highlightBlink && !highlightBlink->IsRunning();
    const int size = GetGroupSize();
    // With ten levels to a group, level 10 at rest gives 9 / 10, group 0 with all its pips filled.
    // Once the highlight blinks it gives group 1, whose first pip is still empty.
    const int group = (isResting ? std::max(0, level - 1) : level) / size;
    ShowGroup(group);

    for (int pip = 0; pip < size; ++pip) {
        const int pipLevel = group * size + pip;
        pips[pip]->SetMaterial(pipLevel < level                   ? screen->GetLevelMaterial(pip)
                               : pipLevel < level + pendingLevels ? GetLook().newestPip
                                                                  : GetLook().emptyPip);
    }
    if (PrefsStore::GetInt(PrefKeys::UpgradeNewLevel(kindName)) == 1) {
        MarkNewLevel();
    } else {
        StopPipEffect();
    }
}

void UpgradeShopPanel::ShowGroup(int group) {
    groupNumberText->GetGameObject().SetActive(group > 0);
    groupNumberText->SetText(std::to_string(group + 1));
    const std::string reachedKey = PrefKeys::UpgradeGroupReached(kindName);
    // The highest group shown is saved, so reopening the shop does not play its effect again.
    if (group <= PrefsStore::GetInt(reachedKey)) return;
    PrefsStore::SetInt(reachedKey, group);
    Play(groupEffect);
}

void UpgradeShopPanel::MarkNewLevel() {
    // Level 10 with none pending marks pip 9 of a group of ten. Level 0 would give -1, hence the
    // lower bound.
    Renderer& pip = *pips[std::max(0, level + pendingLevels - 1) % GetGroupSize()];
    pip.SetMaterial(GetLook().newestPip);
    // Later refreshes repaint the pip but leave the effect alone until StopPipEffect arms it
    // again.
    if (!std::exchange(pipEffectArmed, false) || pipEffect.empty()) return;
    pipEffect.front()->GetTransform().SetPosition(pip.GetTransform().GetPosition());
    Play(pipEffect);
}

void UpgradeShopPanel::UpdateNewestPip(int blinkPhase) {
    // The pip being worked on is the one after the last pending level. At the cap there is no next
    // level, and a level of -1 would give a negative index.
    if (level < 0 || level + pendingLevels >= cap) return;
    pips[(level + pendingLevels) % GetGroupSize()]->SetMaterial(blinkPhase ? GetLook().blinkingPip
                                                                           : GetLook().emptyPip);
}
