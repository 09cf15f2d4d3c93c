/*
 * Builds gift messages as fields joined by a separator, delivers them through the social service,
 * and takes received text apart one field at a time. SendToFriends gathers the ids and the
 * sender's name, lets the caller's function compose the text, and hands both to Send. Send works
 * in two steps: it first asks the server about the ids, and the answer decides who gets the notice
 * and the message.
 */
#include "progression/gifts.h"

#include "foundation/game_config.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pending_offer_slots.h"
#include "online/friends/friend_score_store.h"
#include "online/notifications/push_registration.h"
#include "online/social/social_data_service.h"
#include "online/social/social_identity.h"

namespace Gifts {

std::string ComposeCardGift(std::string_view cardKey, int piece, std::string_view sender) {
    return Text::Format("{1}{0}{2}{0}{3}{0}{4}", GiftTags::separator, GiftTags::card, cardKey, piece, sender);
}

std::string ComposeItemGift(std::string_view itemKey, std::string_view sender) {
    return Text::Format("{1}{0}{2}{0}{3}", GiftTags::separator, GiftTags::item, itemKey, sender);
}

void Send(const List<std::string>& ids, std::string message, std::optional<std::string> noticeFrom) {
    // The callback holds copies of the message and the name, so it does not depend on Send's
    // arguments still being alive when the answer comes.
    SocialDataService::ServerPost(ids, [message, noticeFrom](const ServerJson::TextTable& answer) {
        const List<std::string> recipients = SocialDataService::SelectRecipients(answer);
        if (noticeFrom && PushRegistration::Instance) {
            const std::string notice = Localization::Get("notifications.gift");
            for (const std::string& id : recipients)
                PushRegistration::Instance->PostSignedForm(id, *noticeFrom, notice);
        }
        SocialDataService::ServerPostWithResult(recipients, {message}, SocialDataService::giftLifetimeSeconds);
    });
}

void SendToFriends(const std::function<std::string(std::string_view sender)>& compose) {
    if (SocialIdentity::GetSignedInIds().empty()) return;
    const FriendScoreStore& board = FriendScoreStore::GetInstance();
    List<std::string> ids;
    for (const Shared<FriendRecord>& record : board.GetAllFriends()) {
        // The list of friends can hold the player's own id, which must not receive the gift.
        if (!board.IsLocalPlayerId(record->id)) ids.push_back(record->id);
    }
    const std::string sender = SocialIdentity::GetInstance().GetPlayerName();
    Send(ids, compose(sender), sender);
}

// Cuts at the first separator only, so a later one stays in the rest. If the separator were a dot,
// "a.b.c" would give "a" and "b.c". The + 1 skips exactly one character, which ties this to a
// separator of that length.
std::optional<Fields> SplitOffFirst(const std::string& text) {
    const std::size_t at = text.find(GiftTags::separator);
    if (at == std::string::npos) return std::nullopt;
    return Fields{text.substr(0, at), text.substr(at + 1)};
}

void OfferStars(int slot, const std::string& text) {
    // The + 1 gives the plain base before any level is done: with a base of 10, no levels give 10
    // and four give 50.
    const int amount = GameConfig::GetInstance().starRewardBase * (GameState::CountDoneLevels() + 1);
    PendingOfferSlots::GetInstance().OfferKind2(slot, amount, text);
}

}  // namespace Gifts
