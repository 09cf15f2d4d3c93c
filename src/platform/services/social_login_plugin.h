#pragma once

#include <optional>
#include <string>

#include "platform/core/json.h"
#include "platform/core/list.h"
#include "platform/core/ordered_map.h"
#include "platform/services/plugin.h"

/// A social network's login, profile and friends. The default never has a session and fails every request.
class SocialLoginPlugin : public Plugin<SocialLoginPlugin> {
public:
    struct User {
        std::string id;
        std::string name;
    };
    using Parameters = OrderedMap<std::string, std::string>;

    static inline Event<> OnSessionOpened;
    static inline Event<const std::string&> OnLoginFailed;
    // Each of these carries an error, empty on success, and then the result.
    static inline Event<const std::string&, const std::optional<User>&> OnProfileLoaded;
    static inline Event<const std::string&, const List<User>&> OnFriendsLoaded;
    static inline Event<const std::string&, const std::optional<Json>&> OnQueryAnswered;

    /// Picks up the session of an earlier run.
    virtual void Start() {}
    virtual bool IsSessionValid() const { return false; }
    virtual List<std::string> GetGrantedPermissions() const { return {}; }
    /// Asks for read permissions only.
    virtual void Login();
    /// A network that has its own login screen tells the player there why a login failed; the default has none.
    virtual bool HasLoginScreen() const { return false; }
    /// False where the game has no social network at all, as the default, so that a login can never succeed here.
    virtual bool IsPresent() const { return false; }
    virtual void Logout() {}

    virtual void RequestProfile();
    virtual void RequestFriends();
    /// A GET on the network's own web interface.
    virtual void Query(const std::string& path, const Parameters& parameters);
};
