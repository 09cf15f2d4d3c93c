// The snapshot file has a record on each line: the player's Facebook and Game Center entries, either of which may be
// an empty line, and then the ranking.

#include "foundation/utilities/text_util.h"
#include "online/friends/friend_files.h"
#include "online/friends/friend_score_store.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "platform/services/application.h"

namespace {

std::filesystem::path GetSnapshotFile() { return Application::GetPersistentDataPath() / "friends.txt"; }

// A missing record still gets its empty line, because LoadSnapshot tells the player's entries from
// the ranking by line number alone.
std::string ToLine(const Shared<FriendRecord>& record) { return record ? record->ToLine() : ""; }

}  // namespace

void FriendScoreStore::SyncSnapshot() {
    if (GetFriendCount() > 1) {
        savedList.clear();
        // Copies are saved so that changes played on the snapshot do not reach the board's
        // records, nor the board's changes the snapshot.
        for (const auto& record : GetRankedFriends()) savedList.push_back(FriendRecord::CopyConstruct(*record));
        SaveSnapshot();
    } else if (SocialHub::GetInstance().IsAuthenticated() || FacebookService::IsSessionValid()) {
        LoadSnapshot();
    }
}

void FriendScoreStore::SaveSnapshot() const {
    List<std::string> lines{ToLine(facebook.local), ToLine(gameCenter.local)};
    for (const Shared<FriendRecord>& record : savedList) lines.push_back(ToLine(record));
    try {
        TextUtil::WriteAllText(GetSnapshotFile(), Text::Join(lines, "\n") + '\n');
    } catch (const std::exception& error) {
        Debug::LogError("Cannot save {}: {}", GetSnapshotFile().string(), error.what());
    }
}

void FriendScoreStore::LoadSnapshot() {
    const std::filesystem::path file = GetSnapshotFile();
    if (std::error_code error; !std::filesystem::exists(file, error)) return;
    savedList.clear();

    const List<Board*> boards{&facebook, &gameCenter};
    const List<std::string> lines = FriendFiles::ReadLines(file);
    for (int line = 0; line < lines.Count(); ++line) {
        Board* const board = boards.HasIndex(line) ? boards[line] : nullptr;
        if (board && (board->local || lines[line].empty())) continue;
        const Shared<FriendRecord> record = FriendRecord::FromLine(lines[line]);
        if (!record) return Debug::LogError("Cannot load {}: line {} is malformed", file.string(), line + 1);
        (board ? board->local : savedList.emplace_back()) = record;
    }
    SortByScore(savedList);
}

void FriendScoreStore::UpdateSavedLocalScore(int score) {
    const auto own =
        std::ranges::find_if(savedList, [this](const auto& record) { return IsLocalPlayerId(record->id); });
    if (own == savedList.end() || (*own)->score >= score) return;
    (*own)->score = score;
    // The sort is stable: with scores 90, 80 and 70, a player who rises from 70 to 80 stays behind
    // the other 80.
    SortByScore(savedList);
}

/// A snapshot of fewer than `minSavedRecords` is left as it is.
void FriendScoreStore::ForgetFriends(Board& board, int minSavedRecords) {
    LoadSnapshot();
    if (savedList.Count() >= minSavedRecords) {
        // Has to come before the board is cleared, as its friends decide which saved records go.
        savedList.RemoveIf([&](const auto& record) { return FindRecord(board.friends, record->id) != nullptr; });
        SaveSnapshot();
    }
    // The links are dropped from memory only; SyncIdLinks finds those saved in the preferences
    // again.
    idLinks.clear();
    board.friends.clear();
}
