#pragma once

#include "screens/hangar/hangar_button.h"

class ColorHolder;
class Renderer;
class TextMesh;
class TextureProgressBar;

/// Starts the selected level. It shows the energy, and is usable only while some is left.
class EnergyPlayButton : public HangarButton {
public:
    static inline Event<> OnPlayPressed;
    // Both carry the level that was selected when the finger came down.
    static inline Event<int> OnPressStarted;
    static inline Event<int> OnPressEnded;

    void Describe(Schema& schema) override;
    void SetInteractable(bool requested) override;
    /// Whether the selected level can be played now.
    void SetLevelUsable(bool usable);
    /// While the button is held the count already lacks the unit that is about to go.
    void RefreshCount();

    bool OnTouchBegan(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;
    bool OnTouchEnded(const Ray& ray, int touchId, Camera& camera, const ClickHandler& handler,
                      Vector3 position) override;
    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;
    void Update() override;

private:
    void FollowPopups();
    void FollowReveals();
    void SetPopupBlocked(bool blocked);
    void OnQuitPopupClosed();
    void OnViewRefreshing();
    void OnMenuIdle();
    void OnCountChanged();

    Ref<TextureProgressBar> progressBar;
    Ref<GameObject> playSound;
    /// Emits while the button is usable.
    Ref<ParticleSystem> glow;
    Ref<Renderer> energyIcon;
    Ref<TextMesh> countText;
    Shared<ColorHolder> energyColor, emptyColor;

    bool levelUsable = true;
    bool popupBlocked = false;
    int levelAtPress = 1;
};

/// Buys the unit of energy that is refilling, for stars.
class EnergyRefillButton : public HangarButton {
public:
    /// A unit has been bought.
    static inline Event<> OnPressed;

    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;
    void Update() override;

private:
    /// False, doing nothing, when the counter is full.
    bool WatchCountIfNotFull();
    void OnCountChanged();
};

/// Gives a unit of energy for an ad, once there is none left.
class EnergyAdButton : public HangarButton {
public:
    /// The click grants its unit itself and raises nothing, though the statistics and the reward popup listen.
    static inline Event<> OnPressed;

    void Describe(Schema& schema) override;
    void SetVisible(bool visible) override;
    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;

private:
    /// False, doing nothing, while there is energy.
    bool WatchCountIfEmpty();
    void OnCountChanged(int count);
    void OnAdFinished(const std::string& placement, bool completed);
    void CheckAvailability();
    void Withdraw();
    void WithdrawAtOnce();
    void SetGlowing(bool glowing);

    Ref<GameObject> glow;
};
