/*
 * Loads friends' pictures from memory, the network or a copy on disk, in that order, and announces
 * them through OnPictureReady. Downloads run as coroutines, so the friends may change while one
 * waits; the record is looked up only afterwards. A fresh picture is also written to disk for a
 * later failure.
 */
#include "foundation/utilities/text_util.h"
#include "online/friends/friend_files.h"
#include "online/social/facebook_service.h"
#include "platform/net/www.h"
#include "platform/services/application.h"

namespace {

/// A download that takes longer counts as failed, and the copy on disk stands in. In seconds of game time.
constexpr float downloadSeconds = 4;

// Dots and slashes are excluded, so 12_a becomes 12_a.img while ../a gets no file. Plain ranges do
// not depend on the locale, and bytes beyond ASCII match none of them.
bool IsSafeInFileName(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '_';
}

/// Ids come from outside, so one that could lead out of the folder gets no file.
std::optional<std::filesystem::path> GetPictureFile(const std::string& id) {
    if (!std::ranges::all_of(id, IsSafeInFileName)) return std::nullopt;
    return Application::GetPersistentDataPath() / "friend-pictures" / (id + ".img");
}

void StorePicture(const std::filesystem::path& file, const std::string& bytes) {
    try {
        std::filesystem::create_directories(file.parent_path());
        TextUtil::WriteFileBytes(file, bytes);
    } catch (const std::exception& error) {
        // A failed write costs only the copy on disk; the picture in memory is still used.
        Debug::LogWarning("Cannot save {}: {}", file.string(), error.what());
    }
}

}  // namespace

void FacebookService::LoadPicture(const std::string& id, const std::string& url) {
    if (id.empty() || url.empty()) return;
    // A picture that came from disk is cached too, so it is not downloaded again here;
    // LoadPictureFor does that.
    if (pictureCache.contains(id)) return ApplyPicture(id, pictureCache.at(id));
    StartCoroutine(DownloadPicture(id, url));
}

void FacebookService::LoadPictureFor(const FriendRecord& record) {
    StartCoroutine(DownloadPicture(record.id, record.pictureUrl));
}

void FacebookService::LoadPictures(const FriendList& records) {
    for (const Shared<FriendRecord>& record : records) LoadPicture(record->id, record->pictureUrl);
}

// Takes its texts by value, because the caller's strings may be gone when the coroutine resumes.
Routine FacebookService::DownloadPicture(std::string id, std::string url) {
    const Shared<WWW> request = WWW::Get(url);
    // Adds up frame times: at half a second a frame, it gives up after eight frames.
    for (float waited = 0; !request->IsDone() && waited < downloadSeconds; waited += Time::GetDeltaTime()) {
        co_await NextFrame{};
    }
    const Shared<FriendRecord> record = FindRecord(friends, id);
    if (!record) co_return;

    const std::optional<std::filesystem::path> file = GetPictureFile(id);
    // The loop may have ended by timeout, so completion is tested again before the texture is
    // read.
    Shared<Texture2D> picture = request->IsDone() && request->GetError().empty() ? request->GetTexture() : nullptr;
    if (picture) record->picture = picture;
    if (file && picture) {
        record->pictureFile = *file;
        StorePicture(*file, request->GetBytes());
    } else if (file) {
        picture = FriendFiles::LoadPicture(*file);
    }
    // With neither a download nor a copy, no event is raised, and listeners keep what they show.
    if (!picture) co_return;
    pictureCache[id] = picture;
    ApplyPicture(id, picture);
}

void FacebookService::ApplyPicture(const std::string& id, Shared<Texture2D> picture) {
    if (currentUser.id == id) currentUser.picture = picture;
    OnPictureReady.Raise(id, picture);
}

void FacebookService::ClearPictures() {
    // The cache must go along with the records' pictures, or LoadPicture would hand the old ones
    // out again. The files on disk stay.
    pictureCache.clear();
    currentUser.picture = nullptr;
    for (const auto& [id, record] : friends) record->picture = nullptr;
}
