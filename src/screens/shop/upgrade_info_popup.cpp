/*
 * Serves two uses with one window: an offer with a price, and a plain message. Show and
 * ShowMessage both open it with a new model and then switch the controls for their use; the stored
 * kind name tells them apart, being empty for a message. A click raises the event for its button
 * and closes the popup, and the model is destroyed once the popup is hidden.
 */
#include "screens/shop/upgrade_info_popup.h"

#include "foundation/names.h"
#include "platform/text/text_mesh.h"
#include "progression/upgrades/upgrade_shop_panel.h"
#include "tween/transitions/color_fade.h"
#include "ui/controls/touch_button.h"
#include "ui/screen_manager.h"

VELTRANE_COMPONENT(UpgradeInfoPopup);

Ref<UpgradeInfoPopup> UpgradeInfoPopup::Find() {
    return ScreenManager::GetInstance().GetScreen(ScreenNames::upgradeInfo).As<UpgradeInfoPopup>();
}

void UpgradeInfoPopup::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("messageGroup", messageGroup).Required();
    schema.Field("confirmButton", confirmButton).Required();
    schema.Field("confirmViewGroup", confirmViewGroup).Required();
    schema.Field("modelAnchor", modelAnchor).Required();
    schema.Field("affordableMarker", affordableMarker).Required();
    schema.Field("unaffordableMarker", unaffordableMarker).Required();
    schema.Field("priceText", priceText).Required();
}

void UpgradeInfoPopup::Show(Ref<GameObject> modelPrefab, const UpgradeShopPanel& panel, bool affordable, int price) {
    OpenWithModel(modelPrefab);
    SetMessageVisible(false);
    confirmViewGroup->SetVisible(true);
    confirmButton->SetVisible(true);
    // An offer beyond the balance can be read and declined, but not confirmed.
    confirmButton->SetInteractable(affordable);
    affordableMarker->SetActive(affordable);
    unaffordableMarker->SetActive(!affordable);
    priceText->SetText(std::to_string(price));
    kindName = panel.kindName;
}

void UpgradeInfoPopup::ShowMessage(Ref<GameObject> modelPrefab) {
    OpenWithModel(modelPrefab);
    SetMessageVisible(true);
    confirmViewGroup->SetVisible(false);
    confirmButton->SetVisible(false);
    kindName.clear();
}

void UpgradeInfoPopup::OpenWithModel(Ref<GameObject> modelPrefab) {
    Open();
    // The old model goes even when there is no new one, so two never stand at the anchor together.
    DestroyModel();
    if (!modelPrefab) return;
    // The prefab's own position serves as an offset: an anchor at (10, 0, 0) and a prefab at (0,
    // 2, 0) give (10, 2, 0).
    const Vector3 position = modelAnchor->GetPosition() + modelPrefab->GetTransform().GetPosition();
    model = Instantiate(modelPrefab, position, Quaternion::identity);
    model->GetTransform().SetParent(modelAnchor);
    if (const Ref<ColorFade> fade = transition.As<ColorFade>()) fade->AddTargets(*model);
}

void UpgradeInfoPopup::DestroyModel() {
    if (!model) return;
    // The fade must let go of the model before it is destroyed. The exchange leaves the member
    // null, so a repeated call does nothing.
    if (const Ref<ColorFade> fade = transition.As<ColorFade>()) fade->RemoveTargets(*model);
    Destroy(std::exchange(model, nullptr));
}

void UpgradeInfoPopup::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (&control == messageGroup.Get()) {
        OnCancelled.Raise();
    } else if (&control == confirmButton.Get()) {
        OnConfirmed.Raise(kindName);
    } else if (&control == confirmViewGroup.Get()) {
        OnAlternate.Raise();
    } else {
        return;
    }
    // Closing comes after the event, so handlers run before the popup starts to close. Other
    // controls return above and leave it open.
    Close();
}

void UpgradeInfoPopup::PlayClickSound() {
    // Answers with the cautious choice, declining an offer or closing a message, and never
    // confirms a purchase.
    OnClick(confirmViewGroup->IsVisibleInHierarchy() ? *confirmViewGroup : *messageGroup, noTouch, nullptr);
    ScreenBase::PlayClickSound();
}

void UpgradeInfoPopup::OnHidden() {
    DestroyModel();
    ScreenBase::OnHidden();
    OnHiddenEvent.Raise();
}
