#pragma once

#include "screens/hangar/hangar_button.h"

class Animator;
struct PendingOffer;

/// Opens the drawer of the collections. Its badge stands for any new card or item in there.
class MenuDrawerButton : public HangarButton {
public:
    static inline Event<> OnPressed;

    void Describe(Schema& schema) override;
    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;

private:
    void OnViewRefreshing();
    void OnFirstSummaryShowing();
    void Celebrate(const PendingOffer& reward);
    void ReadNewCard();
    void ReadNewItem();
    void RefreshBadge() { SetRootActive(hasNewCard || hasNewItem); }

    /// The drawer's, with the triggers "Open", "Close" and "Reset".
    Ref<Animator> animator;
    Ref<GameObject> rewardSound;

    bool hasNewItem = false;
    bool hasNewCard = false;
};

/// Closes the drawer, as the back request does once the drawer has been opened.
class AnimatorTriggerButton : public TouchButton {
public:
    static inline Event<> OnPressed;

    void Describe(Schema& schema) override;
    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;

private:
    void OnBackRequested();
    void CloseDrawer();

    Ref<Animator> animator;
};

/// A button that can call for attention, through the bool "On" of its animator and through a marker.
class AnimatorBoolButton : public TouchButton {
public:
    void Describe(Schema& schema) override;

    void SetAnimatorBoolOn() { SetAnimatorBool(true); }
    void SetAnimatorBoolOff() { SetAnimatorBool(false); }
    void SetActive(bool active) { GetGameObject().SetActive(active); }
    void SetMarkerActive(bool active);

protected:
    /// An animator forgets its parameters while it is inactive.
    void OnEnable() override { SetAnimatorBool(isAnimating); }

private:
    void SetAnimatorBool(bool value);

    Ref<Animator> animator;
    Ref<GameObject> marker;
    bool isAnimating = false;
};
