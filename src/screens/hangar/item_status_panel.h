#pragma once

#include "screens/rewards/reward_reveal_screen.h"

class AudioSource;
class ItemEntry;
class LocalizedText;

/// Shows the timed item that is running and its time left, and grants the items of the reward reveal.
/// It is enabled only while the time ticks.
class ItemStatusPanel : public Script {
public:
    /// "02:05".
    static std::string FormatTime(float seconds);

    void Describe(Schema& schema) override;

    void Refresh();
    /// Slides the panel in, and starts the clock of a newly granted item.
    void Activate() { ActivateFrom(0); }
    /// The same with the slide all but over.
    void ActivateForRun() { ActivateFrom(0.99f); }
    /// 1 while the item is newly granted and its clock has yet to start.
    int GetUsedCount() const;

protected:
    void Awake() override;
    void Update() override { UpdateTime(); }

private:
    void ActivateFrom(float clipFraction);
    void OnRewardGranted(RewardRevealScreen::GrantKind kind, const PendingOffer& offer);
    void UpdateTime();
    void Expire();
    void HidePanel() { panel->SetActive(false); }

    /// Has an Animation with the clips "start" and "end".
    Ref<GameObject> panel;
    Ref<TextMesh> timeText;
    Ref<LocalizedText> nameText;
    Ref<AudioSource> sound;

    Shared<ItemEntry> entry;
    bool activated = false;
};
