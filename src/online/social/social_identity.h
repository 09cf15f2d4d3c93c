#pragma once

#include "foundation/singleton_behaviour.h"
#include "foundation/web/web_request.h"

class Texture2D;

/// Who the player is on the social services. Facebook answers while it has a session, and otherwise the hub.
class SocialIdentity : public SingletonBehaviour<SocialIdentity> {
public:
    /// It stands on the first scene's Application object, with the services that it reads.
    static constexpr bool isPlaced = true;

    bool IsSignedIn() const;
    std::string GetPlayerId() const;
    std::string GetPlayerName() const;
    Shared<Texture2D> GetPlayerPicture() const;
    /// One id for each service that is signed in, the hub's first. Creates no manager.
    static List<std::string> GetSignedInIds();
    /// The best score of a stage of the campaign, or -1 while it has never been flown: the map saves 0 as the best of
    /// each stage that it unlocks, and 0 is no score to report or compare.
    static int GetStageBest(int stage);

    static void CacheLocale();
    /// The country code, read now unless it was cached before.
    static const std::string& GetLocale();

    /// Asks for these players' scores on a board.
    static void PostFriendQuery(const std::string& board, const List<std::string>& ids, WebRequest::Callback callback);
    /// Asks for the player's standing on a board. The locale goes as cached, so at first it is empty.
    static void PostIdentity(const std::string& board, const List<std::string>& ids, WebRequest::Callback callback);
    /// Also uploads the best score of each stage.
    static void PostScore(int score, const std::string& board, const std::string& userId,
                          WebRequest::Callback callback);

protected:
    void Awake() override;

private:
    static inline std::optional<std::string> locale;
};
