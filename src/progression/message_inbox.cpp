/*
 * Keeps friends' messages and per-level counters in memory, with a copy in PrefsStore. Start loads
 * both; after that a completed level raises its counter, and saved results trigger a fetch whose
 * reply is appended and saved. TakeRandomMessage removes what it hands out and saves the rest, so
 * that a message does not come back after a restart.
 */
#include "progression/message_inbox.h"

#include "foundation/game_state.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/web_request.h"
#include "levels/level_manager.h"
#include "online/server_json.h"
#include "online/server_protocol.h"
#include "online/social/social_identity.h"

VELTRANE_COMPONENT(MessageInbox);

namespace {

constexpr int countedLevels = 6;
constexpr int countedDifficulties = 3;

// The difficulty counts from 1 in the name: level 3 at difficulty 0 is level3_1. Saved counters
// are found by this form, so changing it would lose them.
std::string CounterName(int level, int difficulty) { return Text::Format("level{}_{}", level, difficulty + 1); }

}  // namespace

std::optional<InboxMessage> InboxMessage::Parse(std::string_view text) {
    const Json message = Json::Parse(text).value_or(Json());
    const std::optional<int> kind = Text::ParseInt(ServerJson::GetText(message, ServerMembers::messageKind));
    if (!kind) return std::nullopt;
    return InboxMessage{ServerJson::GetText(message, ServerMembers::sender), *kind};
}

void MessageInbox::OnEnable() {
    LevelManager::OnLevelCompleted.AddWhileEnabled(this, &MessageInbox::OnLevelCompleted);
    LevelManager::OnResultsSaved.AddWhileEnabled(this, &MessageInbox::FetchMessages);
}

void MessageInbox::Start() {
    LoadCounters();
    LoadMessages();
}

void MessageInbox::LoadCounters() {
    if (!PrefsStore::HasKey(PrefKeys::inboxCounters)) return SetDefaultCounters();
    counters = ServerJson::ParseObject(PrefsStore::GetString(PrefKeys::inboxCounters), "saved level counters");
    // With the damaged text gone, the next start sets fresh zeros. Until then counters is empty
    // and completed levels are not counted.
    if (!counters) PrefsStore::DeleteKey(PrefKeys::inboxCounters);
}

void MessageInbox::SetDefaultCounters() {
    counters = Json::MakeObject();
    for (int level = 1; level <= countedLevels; ++level) {
        for (int difficulty = 0; difficulty < countedDifficulties; ++difficulty)
            counters->Set(CounterName(level, difficulty), 0);
    }
}

void MessageInbox::OnLevelCompleted() {
    if (!counters) return;
    const std::string name = CounterName(GameState::GetLevel(), GameState::GetLevelSetting());
    // Only counters already in the object are raised, so with the default set level 7 is not
    // counted.
    if (const std::optional<int> count = Text::ParseInt(ServerJson::GetText(*counters, name))) {
        // Widened before the addition, so 2147483647 becomes 2147483648 instead of overflowing.
        counters->Set(name, std::int64_t{*count} + 1);
    }
    PrefsStore::SetString(PrefKeys::inboxCounters, counters->Serialize());
}

void MessageInbox::LoadMessages() { AppendMessages(PrefsStore::GetString(PrefKeys::inboxMessages, "[]")); }

bool MessageInbox::AppendMessages(std::string_view listText) {
    // The whole text is parsed before anything is appended, so a damaged list leaves messages as
    // they were.
    const std::optional<Json> list = ServerJson::ParseArray(listText, "inbox messages");
    if (!list) return false;
    for (const Json& message : list->GetElements()) messages.push_back(message.ToText());
    return true;
}

void MessageInbox::SaveMessages() const {
    PrefsStore::SetString(PrefKeys::inboxMessages, ServerJson::Encode(messages));
}

void MessageInbox::FetchMessages() {
    const Json body = Json::MakeObject({{ServerMembers::player, SocialIdentity::GetInstance().GetPlayerId()}});
    WebRequest::Send(ServerPaths::inbox, body.Serialize(), this, &MessageInbox::OnMessagesReply);
}

void MessageInbox::OnMessagesReply(bool succeeded, const std::string& reply) {
    if (!succeeded || reply == ServerReplies::noData) return;
    // What piled up before this installation is stale.
    if (!PrefsStore::HasKey(PrefKeys::inboxReplySeen)) return PrefsStore::SetInt(PrefKeys::inboxReplySeen, 1);
    if (AppendMessages(reply)) SaveMessages();
}

std::optional<InboxMessage> MessageInbox::TakeRandomMessage() {
    // A copy, so that the filter does not delete the other kinds from messages.
    List<std::string> candidates = messages;
    candidates.RemoveIf([](const std::string& text) {
        const std::optional<InboxMessage> message = InboxMessage::Parse(text);
        return !message || (message->kind != 0 && message->kind != 1);
    });
    if (candidates.empty()) return std::nullopt;
    // Refers into the copy, so it stays valid when messages loses its entry.
    const std::string& taken = candidates[Random::Range(0, candidates.Count())];
    messages.Remove(taken);
    SaveMessages();
    return InboxMessage::Parse(taken);
}
