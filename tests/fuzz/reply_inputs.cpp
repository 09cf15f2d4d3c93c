// Replies of the game's servers, and the friends' snapshot that the game keeps of them.

#include "fuzz/fuzzing.h"
#include "online/friends/friend_files.h"
#include "online/friends/friend_record.h"
#include "online/server_json.h"
#include "online/settings/settings_table.h"
#include "platform/core/date_time.h"
#include "progression/message_inbox.h"
#include "progression/typed_value.h"

namespace {

// Server replies. All of them are JSON, and some nest JSON in texts.

std::vector<std::string> MakeReplySamples() {
    // The raw strings keep their backslashes, so the nested JSON reaches the parser escaped. -1e39
    // is beyond what a float can hold, and the last sample is a bare date, which is no JSON.
    return {
        R"({"group": "g", "tag": "1", "current": "hard", "defaultCount": "2",
            "default0": "{\"name\": \"lives\", \"int\": \"3\"}",
            "default1": "{\"name\": \"speed\", \"kind\": \"Float\", \"float\": \"2.5\"}",
            "variantCount": "2", "variant0": "easy", "variant1": "hard"})",
        R"({"caption": "Hard", "lives": "1", "speed": "-1e39"})",
        R"(["{\"sender\": \"fb-12\", \"kind\": 1}", "{\"sender\": \"gc-7\", \"kind\": 0}"])",
        R"([{"id": "fb-12", "score": 120400}, {"id": "gc-7", "score": -3, "name": "\u00c5dne \ud83d\ude80"}])",
        R"({"serverTime": "2031-04-09 17:05:00", "start": "2031-04-01", "end": "2031-04-15T00:00:00", "level": 3})",
        "2031-04-09 17:05:00",
    };
}

// Writes the value and reads it back; output that the parser refuses fails as well as output that
// reads differently.
void RequireSameAfterReading(const Json& json) {
    const std::optional<Json> again = Json::Parse(json.Serialize());
    Require(again && *again == json, "a reply does not read the same once it has been written: " + json.Serialize());
}

void FeedServerReply(std::string_view input) {
    BeginFuzzInput();
    if (const std::optional<Json> json = Json::Parse(input)) {
        RequireSameAfterReading(*json);
        for (const Json& element : json->GetElements()) {
            // An element may hold JSON as text, as in the sample with senders; one that gives no
            // object is left alone.
            if (const std::optional<Json> nested = ServerJson::ParseObject(element.ToText(), "an element")) {
                RequireSameAfterReading(*nested);
            }
            InboxMessage::Parse(element.ToText());
        }
    }

    SettingsTable table;
    table.TryParse(input);
    for (const Shared<SettingsVariant>& variant : table.variants) table.GetValuesFor(variant->name);
    SettingsVariant variant;
    // table.defaults is used whether or not TryParse took the input, so it must not be null even
    // then. Copying it first lets ParseFromJson meet a variant that was filled before.
    variant.CopyValues(*table.defaults);
    variant.ParseFromJson(input);

    TypedValue value;
    value.ParseFromJson(input);
    value.GetValueText();
    InboxMessage::Parse(input);
    DateTime::Parse(input);
}

const FuzzTargetEntry serverReplies({"server-replies", MakeReplySamples, FeedServerReply});

// The friends' snapshot: a record on each line.

std::vector<std::string> MakeSnapshotSamples() {
    // Among these are blank lines, mixed line ends, an empty second field, and an x where the
    // other lines have a number.
    return {"fb-1;Ådne;120400;1\n\ngc-7;Lin 星;3;2\nfb-9;;0;3\n", "\r\n\ra;A;1;2\nb;B;x;1\nc;C;3;3\n"};
}

void FeedFriendsSnapshot(std::string_view input) {
    BeginFuzzInput();
    const std::filesystem::path file = GetFuzzFolder() / "friends.txt";
    WriteBytes(file, input);
    for (const std::string& line : FriendFiles::ReadLines(file)) {
        const Shared<FriendRecord> record = FriendRecord::FromLine(line);
        if (!record) continue;
        const Shared<FriendRecord> again = FriendRecord::FromLine(record->ToLine());
        // Compares two written forms, not the line itself: a line may be tidied when first read,
        // but from then on reading and writing must change nothing.
        Require(again && again->ToLine() == record->ToLine(), "a friend's record changes when it is saved: " + line);
    }
}

const FuzzTargetEntry friendsSnapshot({"friends-snapshot", MakeSnapshotSamples, FeedFriendsSnapshot});

}  // namespace
