#pragma once

#include "ui/controls/touch_button.h"

/// Leads to the album. Usable once an item is owned, with a badge for a new one.
class ItemsButton : public TouchButton {
public:
    static bool IsNewItemWaiting();

    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;

private:
    void OnViewRefreshing();
    void OnItemMerged();
    void OnItemGranted();
};

/// Leads to the cards. Usable once a second card is unlocked, with a badge for a new one.
class CardsButton : public TouchButton {
public:
    /// Interactable or not.
    static inline Event<> OnPressed;

    static bool IsNewCardWaiting();

    void Click(int touchId, Ref<Camera> camera, const ClickHandler& handler) override;

protected:
    void Init() override;

private:
    void OnViewRefreshing();
    void OnCardUnlocked();
};
