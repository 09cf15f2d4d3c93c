/*
 * Draws the panel afresh in each OnGUI pass and turns its selection into gift messages. The
 * controls write straight into the index and number fields, which the send methods read when a
 * button is pressed. Both kinds of gift go out through Send. The two account indices start at 0
 * and are used as they stand, so the described list needs at least one entry.
 */
#include "online/tools/notification_test_panel.h"

#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "online/sync/save_registry.h"
#include "platform/graphics/gui.h"
#include "platform/graphics/screen.h"
#include "platform/scene/scene_manager.h"
#include "progression/cards/card.h"
#include "progression/gifts.h"
#include "ui/screen_curtain.h"

VELTRANE_COMPONENT(NotificationTestPanel);

void NotificationTestPanel::Account::Describe(Schema& schema) {
    schema.Field("name", name).Required();
    schema.Field("id", id).Required();
}

void NotificationTestPanel::Describe(Schema& schema) { schema.Field("accounts", accounts).Required(); }

void NotificationTestPanel::SendItemNotice() {
    Send(Gifts::ComposeItemGift(PrefKeys::Item(itemNumber), accounts[senderIndex].name));
}

void NotificationTestPanel::SendCardNotice() {
    Send(Gifts::ComposeCardGift(PrefKeys::Card(cardNumber), cardKind, accounts[senderIndex].name));
}

// The receiver is addressed by id, while the sender is passed on by name.
void NotificationTestPanel::Send(const std::string& message) const {
    Debug::Log("Sending {} to {}", message, accounts[receiverIndex].id);
    Gifts::Send({accounts[receiverIndex].id}, message, accounts[senderIndex].name);
}

// With acceptance at 1 and the sent flag at 0, the token counts as allowed but still to be sent.
void NotificationTestPanel::ResetPushRegistration() {
    PrefsStore::SetInt(PrefKeys::pushAccepted, 1);
    PrefsStore::SetInt(PrefKeys::pushTokenSent, 0);
}

void NotificationTestPanel::Close() {
    SceneManager::UnloadScene(SceneNames::notificationTest);
    // GetInstance is reached only when a curtain exists, so the panel can also close without one.
    if (ScreenCurtain::Exists()) ScreenCurtain::GetInstance().Show(false);
}

void NotificationTestPanel::OnGUI() {
    Gui::Panel(Rect(0, 0, Screen::GetWidth(), Screen::GetHeight()), [&] {
        DrawAccounts();
        DrawGifts();
        if (Gui::Button("Register for push again")) ResetPushRegistration();
        if (Gui::Button("Close")) Close();
    });
}

void NotificationTestPanel::DrawAccounts() {
    List<std::string> names;
    // Keeps the order of accounts, since the position chosen in a drop-down serves as the index
    // into that list.
    for (const Account& account : accounts) names.push_back(account.name);
    Gui::DropDown("Sender", senderIndex, names);
    Gui::Label(accounts[senderIndex].id);
    Gui::DropDown("Receiver", receiverIndex, names);
    Gui::Label(accounts[receiverIndex].id);
}

void NotificationTestPanel::DrawGifts() {
    constexpr float gap = 16;
    Gui::Space(gap);
    Gui::Slider("Item", itemNumber, 1, SaveRegistry::itemCount);
    if (Gui::Button("Send " + PrefKeys::Item(itemNumber))) SendItemNotice();

    Gui::Space(gap);
    List<std::string> pieces;
    // The labels count from 1 but cardKind from 0, so choosing Piece 3 stores 2.
    for (int piece = 1; piece <= Card::PiecesPerCard; ++piece) pieces.push_back(Text::Format("Piece {}", piece));
    Gui::Slider("Card", cardNumber, 1, SaveRegistry::cardCount);
    Gui::DropDown("Piece", cardKind, pieces);
    if (Gui::Button("Send " + PrefKeys::Card(cardNumber))) SendCardNotice();
    Gui::Space(gap);
}
