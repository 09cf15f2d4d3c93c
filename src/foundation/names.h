#pragma once

#include <array>
#include <string>
#include <string_view>

// Texts that several classes, or a class and the content under assets/, must agree on.
// Preference keys are in pref_keys.h.

/// File names under assets/scenes/. A level's scene is named by PrefKeys::ModeKey: stage0 to stage8, arena1 and
/// event1 to event4. Each of those also holds the map and its menus.
namespace SceneNames {

inline constexpr const char* boot = "boot";  ///< Wakes the persistent managers; plays no stage.
inline constexpr const char* title = "title";
inline constexpr const char* prologue = "stage0";
inline constexpr const char* settings = "settings";
inline constexpr const char* album = "album";
inline constexpr const char* showcase = "showcase";
inline constexpr const char* startMenu = "start_menu";  ///< Where a run ends for a player who has not started yet.

// Developer tools, not reachable from the game.
inline constexpr const char* notificationTest = "notification_test";
inline constexpr const char* saveData = "save_data";
/// A stage whose map opens FriendListScreenAlt in place of FriendListScreen.
inline constexpr const char* friendsSwitches = "friends_switches";

/// A scene whose name contains this has a turning camera, which keeps its authored view box.
inline constexpr const char* arenaMarker = "arena";
/// Appended to scene names in the alternate layout.
inline constexpr const char* altLayoutSuffix = "_wide";

}  // namespace SceneNames

/// The names under which ScreenManager registers screens: each screen's root object is named for its class.
namespace ScreenNames {

// In every level's scene.
inline constexpr const char* map = "UiManager";
inline constexpr const char* loading = "LoadingScreen";
inline constexpr const char* powerUpShop = "PowerUpShopScreen";
inline constexpr const char* hud = "HudController";
inline constexpr const char* pause = "PauseScreen";
inline constexpr const char* sceneStart = "SceneStartScreen";
inline constexpr const char* prefabPreview = "PrefabPreviewScreen";
inline constexpr const char* results = "ResultsScreen";
inline constexpr const char* rewardReveal = "RewardRevealScreen";
inline constexpr const char* upgradeShop = "UpgradeShopScreen";
inline constexpr const char* upgradeInfo = "UpgradeInfoPopup";
inline constexpr const char* cardSelect = "CardSelectScreen";
inline constexpr const char* friendRanking = "FriendRankingScreen";
inline constexpr const char* friendList = "FriendListScreen";
inline constexpr const char* friendListAlt = "FriendListScreenAlt";
inline constexpr const char* socialCards = "SocialCardsScreen";
inline constexpr const char* eventRanking = "EventRankingScreen";
inline constexpr const char* eventLeaderboard = "EventLeaderboardScreen";
inline constexpr const char* rewardAd = "RewardAdPopup";
inline constexpr const char* quitConfirm = "QuitConfirmPopup";
inline constexpr const char* info = "InfoPopup";
inline constexpr const char* followUp = "FollowUpPopup";
inline constexpr const char* updateNotice = "UpdateNoticeScreen";
inline constexpr const char* sceneReload = "SceneReloadScreen";

// In the side scenes.
inline constexpr const char* settings = "SettingsScreen";
inline constexpr const char* language = "LanguageScreen";
inline constexpr const char* deviceInfo = "DeviceInfoScreen";
inline constexpr const char* returnScreen = "ReturnScreen";
inline constexpr const char* startMenu = "StartMenuScreen";
inline constexpr const char* showcaseList = "ShowcaseListScreen";

}  // namespace ScreenNames

/// assets/data/layers.yaml gives the indices, what belongs on each layer and which layers meet.
namespace LayerNames {

inline constexpr const char* defaultLayer = "Default";
inline constexpr const char* water = "Water";
inline constexpr const char* depths = "Depths";
inline constexpr const char* ui = "UI";
inline constexpr const char* player = "Player";
inline constexpr const char* playerShots = "PlayerShots";
inline constexpr const char* enemies = "Enemies";
inline constexpr const char* enemyShots = "EnemyShots";
inline constexpr const char* pickups = "Pickups";
inline constexpr const char* zones = "Zones";
inline constexpr const char* debris = "Debris";
inline constexpr const char* scenery = "Scenery";
inline constexpr const char* props = "Props";
inline constexpr const char* pushFields = "PushFields";
inline constexpr const char* shadowCasters = "ShadowCasters";
inline constexpr const char* shadowReceivers = "ShadowReceivers";
inline constexpr const char* glowOverlay = "GlowOverlay";
inline constexpr const char* pixelated = "Pixelated";
inline constexpr const char* hudBars = "HudBars";
inline constexpr const char* overlay = "Overlay";
inline constexpr const char* screenBars = "ScreenBars";
inline constexpr const char* curtain = "Curtain";
inline constexpr const char* loading = "Loading";

}  // namespace LayerNames

namespace TagNames {

inline constexpr const char* mainCamera = "MainCamera";
inline constexpr const char* player = "Player";
inline constexpr const char* debris = "Debris";            ///< Parts of the ship's explosion that take on its material.
inline constexpr const char* activator = "Activator";      ///< Sets off a TriggerActivator.
inline constexpr const char* flyTarget = "FlyTarget";      ///< Where a FlyToTarget sends its item.
inline constexpr const char* flyInTarget = "FlyInTarget";  ///< What a FlyInSequence lands on.

// Kills are counted by these four. A KillZone destroys air and ground units only.
inline constexpr const char* airUnit = "AirUnit";
inline constexpr const char* groundUnit = "GroundUnit";
inline constexpr const char* seaUnit = "SeaUnit";
inline constexpr const char* boss = "Boss";

}  // namespace TagNames

/// Scene objects that are found by name.
namespace ObjectNames {

/// The root of a level's placed units and other gameplay objects. Only units below it count for the kill goal.
inline constexpr const char* liveTargets = "LiveTargets";

// Roots whose children ScenerySections switches on and off as the camera passes. A level may leave any out.
inline constexpr const char* terrain = "Terrain";
inline constexpr const char* buildings = "Buildings";
inline constexpr const char* vegetation = "Vegetation";
inline constexpr const char* decorations = "Decorations";  ///< Stripped of components it does not need first.
inline constexpr const char* attachments = "Attachments";  ///< Only when children are parented to their section.

/// Switched on and off together with the gameplay camera.
inline constexpr std::array<const char*, 3> switchedWithCamera = {"Lighting", "Sea", "Weather"};

// The map's tile buttons, which directional navigation also looks for. Levels count from 1.
inline std::string StageButton(int level) { return "Stage" + std::to_string(level); }
inline std::string ArenaButton(int level) { return "Arena" + std::to_string(level); }
inline constexpr const char* eventButton = "Event";
/// The map's button that starts the selected level.
inline constexpr const char* playButton = "Play";

}  // namespace ObjectNames

/// The buttons that both friends lists have, which do the same in each. The click tables know them by these names.
namespace FriendListButtons {

inline constexpr const char* leave = "Leave";
inline constexpr const char* back = "Back";
inline constexpr const char* leaderboard = "Leaderboard";
inline constexpr const char* notifications = "Notifications";
inline constexpr const char* dashboard = "Dashboard";
inline constexpr const char* notNow = "NotNow";
inline constexpr const char* allow = "Allow";
inline constexpr const char* achievements = "Achievements";
inline constexpr const char* connectSocialForReward = "ConnectSocialForReward";
inline constexpr const char* signOutSocial = "SignOutSocial";

}  // namespace FriendListButtons

/// Prefabs that code loads by path, relative to assets/prefabs/ and without the extension.
namespace ResourcePaths {

/// The number is the stored ship index + 1.
inline std::string Ship(int number) { return "ships/ship" + std::to_string(number); }
inline constexpr const char* prologueShip = "ships/prologue_ship";

/// Wingman 1 flies on the left, 2 on the right.
inline std::string Wingman(int number, bool alternate = false) {
    return (alternate ? "ships/alt_wingman" : "ships/wingman") + std::to_string(number);
}

inline std::string Backdrop(std::string_view name) { return std::string("backdrops/").append(name); }

inline constexpr const char* localization = "managers/localization";

}  // namespace ResourcePaths

/// Material properties and keywords that more than one class uses.
namespace ShaderNames {

inline constexpr const char* color = "color";
inline constexpr const char* tintColor = "tintColor";  ///< The second colour; stands in where a material has no first.
inline constexpr const char* emissionColor = "emissionColor";
inline constexpr const char* mainTexture = "mainTexture";  ///< Bars are filled by shifting its offset.
inline constexpr const char* secondTexture = "secondTexture";

inline constexpr const char* emissionKeyword = "EMISSION";
/// Global: on while the scene's ambient light is overridden.
inline constexpr const char* ambientOverrideKeyword = "AMBIENT_OVERRIDE";

}  // namespace ShaderNames

/// The energy button recognises its placement by substring, so no other name may contain that one.
namespace AdPlacementNames {

// Rewarded videos, which the map prepares on demand.
inline constexpr const char* energy = "energy";
inline constexpr const char* freeReward = "freeReward";

// Interstitials.
inline constexpr const char* results = "results";
inline constexpr const char* ranking = "ranking";
inline constexpr const char* pause = "pause";
inline constexpr const char* shop = "shop";

}  // namespace AdPlacementNames

namespace LeaderboardIds {

inline constexpr const char* totalScore = "totalScore";

/// Campaign stages 1 to 8. Also names the stage's score in what is sent to and read from the server.
inline std::string Stage(int level) { return "stageScore" + std::to_string(level); }

}  // namespace LeaderboardIds

/// Values that the server may tune through SettingsStore. One that is missing reads 0.
namespace SettingNames {

inline constexpr const char* hardPressFactor = "hardPressFactor";  ///< The only one in the built-in table.
inline constexpr const char* itemDropChance = "itemDropChance";
inline constexpr const char* itemRoll = "itemRoll";
inline constexpr const char* cardDropChance = "cardDropChance";
inline constexpr const char* cardRoll = "cardRoll";
inline constexpr const char* energyLimit = "energyLimit";

/// Overrides the level of upgrade kind 0 to 7.
inline std::string UpgradeLevelOverride(int kind) { return "levelOverrideU" + std::to_string(kind); }

}  // namespace SettingNames

/// A gift between friends is a tag and its fields, joined by the separator.
namespace GiftTags {

inline constexpr char separator = '.';
inline constexpr const char* card = "cardGift";  ///< The only tag that may, and must, begin with PrefKeys::cardPrefix.
inline constexpr const char* item = "itemGift";
inline constexpr const char* energy = "energyGift";

}  // namespace GiftTags

/// How the menus write numbers.
namespace Formats {

// A score has nine digits in three groups: "000 012 500".
inline constexpr const char* score = "000000000";
inline constexpr int scoreDigits = 9;
/// One character. Also stands between a stage's title and its number.
inline constexpr const char* groupSeparator = " ";
/// Where the separator goes in; the second position counts the first separator.
inline constexpr std::array<int, 2> scoreSeparatorPositions = {3, 7};

// Stage and item numbers, counts, and the fields of a time.
inline constexpr const char* number = "00";
inline constexpr int numberDigits = 2;

inline constexpr const char* timeSeparator = ":";
inline constexpr const char* countSeparator = "/";  ///< Between a count and its maximum.
inline constexpr const char* dateSeparator = "/";   ///< In the saved dates of first boss kills.
inline constexpr const char* ellipsis = "...";      ///< Ends a name that was cut to fit.

}  // namespace Formats
