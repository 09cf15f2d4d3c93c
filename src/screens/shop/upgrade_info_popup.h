#pragma once

#include "ui/screen_base.h"

class TextMesh;
class TouchButton;
class UpgradeShopPanel;

/// The upgrade shop's popup. It shows a model, with a price to confirm or as a message, and only reports the answer.
class UpgradeInfoPopup : public ScreenBase {
public:
    /// The message was closed.
    static inline Event<> OnCancelled;
    /// With the kind's name.
    static inline Event<const std::string&> OnConfirmed;
    /// The purchase was declined.
    static inline Event<> OnAlternate;
    static inline Event<> OnHiddenEvent;

    /// The scene's popup, if it has one.
    static Ref<UpgradeInfoPopup> Find();

    void Describe(Schema& schema) override;

    void Show(Ref<GameObject> modelPrefab, const UpgradeShopPanel& panel, bool affordable, int price);
    void ShowMessage(Ref<GameObject> modelPrefab);
    bool IsShowingMessage() const { return IsVisible() && kindName.empty(); }
    void SetMessageVisible(bool visible) { messageGroup->SetVisible(visible); }
    Transform& GetMessageTransform() const { return messageGroup->GetTransform(); }
    void PlayClickSound() override;

protected:
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;
    void OnHidden() override;

private:
    void OpenWithModel(Ref<GameObject> modelPrefab);
    void DestroyModel();

    /// The button that closes a message.
    Ref<TouchControlBase> messageGroup;
    Ref<TouchButton> confirmButton;
    /// The button that declines a purchase.
    Ref<TouchControlBase> confirmViewGroup;
    Ref<Transform> modelAnchor;
    Ref<GameObject> affordableMarker, unaffordableMarker;
    Ref<TextMesh> priceText;

    Ref<GameObject> model;
    std::string kindName;
};
