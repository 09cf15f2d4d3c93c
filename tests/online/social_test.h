/*
 * Gives the social tests the game's own managers with everything around them replaced: the
 * platform and the login by fakes, the web by a local handler. A test fills services and replies,
 * signs in or logs in, and then reads the managers' state or the recorded posts. The fakes and the
 * records belong to the fixture and not to the managers, so they outlast Restart.
 */
#pragma once

#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "foundation/web/web_request.h"
#include "online/friends/friend_score_store.h"
#include "online/server_protocol.h"
#include "online/social/facebook_service.h"
#include "online/social/social_hub.h"
#include "platform/graphics/texture.h"
#include "platform/net/http.h"
#include "platform/net/www_form.h"
#include "platform/services/application.h"
#include "support/fake_plugins.h"
#include "support/game_test.h"

/// The game's real social managers, between fake plug-ins and a server with canned replies.
class SocialTest : public GameTest {
protected:
    SocialTest() {
        // The addresses are set before the managers are spawned, so that these find the fake
        // server from their first request on.
        setenv("VELTRANE_SERVER_ADDRESS", address, 1);
        setenv("VELTRANE_PROFILE_PICTURE_ADDRESS", "http://game.test/picture/{id}", 1);
        Http::Serve(address, [this](const HttpRequest& request) {
            const std::string path = request.url.substr(std::string_view(address).size());
            // The post is recorded before the reply is chosen, so a request that fails with 500 is
            // counted too. A body without the expected field is recorded as an empty string.
            posts[path].push_back(WWWForm::Parse(request.body).Find(WebRequest::bodyField).value_or(""));
            return replies.contains(path) ? HttpResponse{.body = replies[path]} : HttpResponse{.status = 500};
        });
        application = Spawn("prefab: managers/application");
    }

    static FriendScoreStore& Board() { return FriendScoreStore::GetInstance(); }
    static SocialHub& Hub() { return SocialHub::GetInstance(); }
    static FacebookService& Facebook() { return FacebookService::GetInstance(); }
    static std::string MakePng(int side) { return Texture2D(side, side).EncodeToPNG(); }

    /// "id:score", best first.
    static std::string Describe(const FriendList& records) {
        List<std::string> entries;
        for (const auto& record : records) entries.push_back(Text::Format("{}:{}", record->id, record->score));
        return Text::Join(entries, " ");
    }

    // Adds the player and a row on the total score board, which have to be there before the
    // sign-in that fetches them.
    void AddGameCenterFriend(const std::string& id, std::int64_t score) {
        services.otherPlayers.push_back({id, "Name of " + id, true});
        services.scores.push_back({LeaderboardIds::totalScore, score, id, "Name of " + id, 0, true});
    }
    /// Both wait for the refresh that follows.
    static void SignIn() {
        Board().SignInGameCenter();
        RunSeconds(1.5f);
    }
    static void LogIn() {
        Board().LoginFacebook();
        RunSeconds(1.5f);
    }
    /// Saves, and wakes a new set of managers.
    void Restart() {
        // The save has to come first, while the hub still exists. The frames after Destroy let the
        // old managers go before the new set wakes, and the platform is signed out in between, so
        // the new set starts without a session.
        Hub().OnApplicationQuit();
        Destroy(application);
        RunFrames();
        services.isAuthenticated = false;
        application = Spawn("prefab: managers/application");
    }

    static constexpr const char* address = "http://game.test";

    // Members are initialised before the constructor's body runs, so both fakes are in place when
    // the managers wake.
    FakeGameServices& services = InstallFake<FakeGameServices>();
    FakeSocialLogin& login = InstallFake<FakeSocialLogin>();
    /// By path. A path without a reply fails.
    std::map<std::string, std::string> replies;
    // The bodies received, by path and in the order of their arrival.
    std::map<std::string, List<std::string>> posts;
    Ref<GameObject> application;
};
