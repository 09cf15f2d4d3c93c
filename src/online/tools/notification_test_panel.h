#pragma once

#include "platform/scripting.h"

/// A developer's panel, in a scene that is loaded on top of the game, which sends gifts between test accounts.
class NotificationTestPanel : public Script {
public:
    struct Account {
        void Describe(Schema& schema);

        std::string name;
        std::string id;
    };

    void Describe(Schema& schema) override;

    void SetCardNumber(int number) { cardNumber = number; }
    void SetItemNumber(int number) { itemNumber = number; }
    void SelectSender(int index) { senderIndex = index; }
    void SelectReceiver(int index) { receiverIndex = index; }
    void SelectCardKind(int piece) { cardKind = piece; }

    void SendItemNotice();
    void SendCardNotice();
    /// The next start registers and sends the token again.
    void ResetPushRegistration();
    void Close();

    void OnGUI() override;

private:
    void DrawAccounts();
    void DrawGifts();
    void Send(const std::string& message) const;

    List<Account> accounts;

    int senderIndex = 0;
    int receiverIndex = 0;
    int cardNumber = 1;
    /// Which piece of the card.
    int cardKind = 0;
    int itemNumber = 1;
};
