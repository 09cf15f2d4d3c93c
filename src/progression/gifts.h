#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/list.h"

/// The messages in which card pieces and timed items travel between friends. The sender's name comes last, because it
/// may hold the separator.
namespace Gifts {

std::string ComposeCardGift(std::string_view cardKey, int piece, std::string_view sender);
std::string ComposeItemGift(std::string_view itemKey, std::string_view sender);

/// Leaves the message for those who may be sent one. With a sender's name they also get a push notice.
void Send(const List<std::string>& ids, std::string message, std::optional<std::string> noticeFrom = {});
/// Leaves the message for every friend who may be sent one. Does nothing while signed out.
void SendToFriends(const std::function<std::string(std::string_view sender)>& compose);

struct Fields {
    std::string first;
    std::string rest;
};

/// Nothing when the text has only one field.
std::optional<Fields> SplitOffFirst(const std::string& text);

/// Offers stars in place of something that is of no use. Their number grows with the stages finished.
void OfferStars(int slot, const std::string& text);

}  // namespace Gifts
