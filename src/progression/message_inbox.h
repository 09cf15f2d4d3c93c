#pragma once

#include "platform/scripting.h"

struct InboxMessage {
    /// Nothing when the text is not a message.
    static std::optional<InboxMessage> Parse(std::string_view text);

    /// The friend's player id.
    std::string sender;
    int kind = 0;
};

/// Keeps the messages that friends have left on the server, and counts the lost runs of each stage.
class MessageInbox : public Script {
public:
    /// The one that woke last.
    static inline Ref<MessageInbox> Instance;

    void FetchMessages();
    void OnMessagesReply(bool succeeded, const std::string& reply);
    /// Only kinds 0 and 1 are handed out; others stay. The loading screen shows the one taken at each level load.
    std::optional<InboxMessage> TakeRandomMessage();

protected:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;

private:
    void LoadCounters();
    void SetDefaultCounters();
    void OnLevelCompleted();
    void LoadMessages();
    /// False when the text is no JSON array.
    bool AppendMessages(std::string_view listText);
    void SaveMessages() const;

    /// An object of counts, or nothing when the saved one was damaged.
    std::optional<Json> counters;
    /// Each is the text of a JSON object.
    List<std::string> messages;
};
