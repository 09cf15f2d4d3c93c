#include "foundation/content_damage.h"

#include <set>

#include "foundation/game_state.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "foundation/pref_keys.h"
#include "foundation/prefs_store.h"
#include "platform/assets/resources.h"
#include "platform/core/debug.h"
#include "platform/math/mathf.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "platform/services/alert_view.h"
#include "platform/services/service_messages.h"

namespace {

constexpr const char* damagedKey = "content.damaged";
constexpr const char* cannotGoOnKey = "content.cannotGoOn";
/// For when the texts themselves could not be read.
constexpr const char* damagedText = "Part of the game's content is damaged and could not be shown.";
constexpr const char* cannotGoOnText = "The game's content is damaged, so the game cannot go on.";
constexpr const char* okText = "OK";

struct State {
    std::set<std::string> brokenScenes;
    /// The title and the first scene are each a way back only once: they lead on by themselves.
    std::set<std::string> triedLastResorts;
    /// In the alert that is showing; a file is named again only once the player has answered it.
    List<std::string> told;
    List<std::string> waiting;
    List<std::string> everTold;
    bool isShowing = false;
    /// A look for the alert is due at the next delivery of messages.
    bool isShowDue = false;
    /// A way back is loading, and what it finds damaged belongs in the same alert.
    bool isGoingBack = false;
    /// Set once the tables of texts have been read, whether or not they hold the alert's own.
    bool areTextsRead = false;
    std::string stranded;
};

State& Current() {
    static State state;
    return state;
}

bool AreTextsRead() { return Current().areTextsRead || (Localization::Exists() && Localization::HasKey(damagedKey)); }

/// In the player's language where the tables have it: a damaged table may be the one that lacks it.
std::string GetText(const char* key, const char* english) {
    return Localization::Exists() && Localization::HasKey(key) ? Localization::Get(key) : english;
}

/// "textures/map/chart.png" or "scenes/stage2.yaml:4", from an error that begins with the file.
std::string NameFile(const std::string& error) {
    const std::size_t end = error.find(": ");
    if (end == std::string::npos) return error;
    std::string file = error.substr(0, end);
    std::string line;
    if (const std::size_t colon = file.rfind(':'); colon != std::string::npos && colon + 1 < file.size() &&
                                                   std::ranges::all_of(file.substr(colon + 1), ::isdigit)) {
        line = file.substr(colon);
        file.resize(colon);
    }
    return Resources::ToContentPath(file) + line;
}

void ShowWaiting() {
    State& state = Current();
    // The texts are read as the first scene wakes: what is damaged before waits for them.
    if (state.isShowing || state.waiting.empty() || !AreTextsRead()) return;
    state.told = std::exchange(state.waiting, {});
    state.isShowing = true;
    AlertView::Show({.message = GetText(damagedKey, damagedText) + "\n\n" + Text::Join(state.told, "\n"),
                     .buttons = {GetText("ui.ok", okText)},
                     .onAnswer = [](const std::string&) {
                         Current().isShowing = false;
                         Current().told.clear();
                         ShowWaiting();
                     }});
}

/// A scene and what it holds are found damaged one file at a time, and the way back may find more: the alert waits
/// for them all, so that the player reads one that names every file.
void ShowWhenSettled() {
    State& state = Current();
    if (std::exchange(state.isShowDue, true)) return;
    ServiceMessages::Post([] {
        Current().isShowDue = false;
        if (Current().isGoingBack) return ShowWhenSettled();
        ShowWaiting();
    });
}

void Tell(const std::string& error) {
    State& state = Current();
    const std::string file = NameFile(error);
    if (state.told.Contains(file) || state.waiting.Contains(file)) return;
    state.waiting.push_back(file);
    if (!state.everTold.Contains(file)) state.everTold.push_back(file);
    ShowWhenSettled();
}

bool IsLastResort(const std::string& scene) { return scene == SceneNames::title || scene == SceneNames::boot; }

/// The map is in the scene of every stage: the selected one's first.
List<std::string> ListWaysBack() {
    const std::string suffix = GameState::GetLayoutSuffix();
    List<std::string> scenes{
        PrefKeys::ModeKey(PlayMode::Campaign, Mathf::Clamp(GameState::GetLevel(), 1, GameState::stageCount)) + suffix};
    for (int stage = 1; stage <= GameState::stageCount; ++stage) {
        scenes.push_back(PrefKeys::ModeKey(PlayMode::Campaign, stage) + suffix);
    }
    scenes.push_back(SceneNames::title);
    // Only a title that cannot be built leaves the first scene to try: it leads on to the title.
    if (Current().brokenScenes.contains(SceneNames::title)) scenes.push_back(SceneNames::boot);
    return scenes;
}

void Strand() {
    State& state = Current();
    const std::string reason = AreTextsRead() ? GetText(cannotGoOnKey, cannotGoOnText) : cannotGoOnText;
    state.stranded = reason + "\n\n" + Text::Join(state.everTold, "\n");
    Debug::LogError("{}", state.stranded);
    Engine::RequestQuit();
}

void GoBackFrom(const std::string& scene) {
    State& state = Current();
    state.brokenScenes.insert(scene);
    ContentDamage::OnSceneLeft.Raise();
    for (const std::string& way : ListWaysBack()) {
        if (state.brokenScenes.contains(way) || !SceneManager::SceneExists(way)) continue;
        if (IsLastResort(way) && !state.triedLastResorts.insert(way).second) continue;
        // A stage's scene otherwise opens on the way into its level.
        if (!IsLastResort(way)) PrefsStore::SetInt(PrefKeys::showMap, 1);
        state.isGoingBack = true;
        return SceneManager::LoadScene(way);
    }
    Strand();
}

void OnSceneFailed(const std::string& scene, const std::string& error) {
    Current().isGoingBack = false;
    // The first scene is told of by whoever opened it.
    if (SceneManager::GetActiveSceneName().empty()) return;
    Tell(error);
    GoBackFrom(scene);
}

bool IsOpenSceneEmpty() {
    return std::ranges::none_of(World::GetRoots(),
                                [](const GameObject* root) { return World::GetScene(*root) == World::GetOpenScene(); });
}

/// An empty file makes a scene too, with nothing to show or to leave by.
void OnSceneLoaded(const std::string& scene) {
    Current().isGoingBack = false;
    if (scene != SceneManager::GetActiveSceneName() || !IsOpenSceneEmpty()) return;
    const auto file = Resources::FindFile("scenes/" + scene + ".yaml");
    const std::string error = (file ? file->string() : scene) + ": the scene holds nothing";
    Debug::LogError("{}", error);
    Tell(error);
    GoBackFrom(scene);
}

}  // namespace

void ContentDamage::Install() {
    State& state = Current();
    state = {};
    SceneManager::OnSceneFailed.RemoveAll(&state);
    SceneManager::OnSceneFailed.Add(&state, OnSceneFailed);
    SceneManager::OnSceneLoaded.RemoveAll(&state);
    SceneManager::OnSceneLoaded.Add(&state, OnSceneLoaded);
    Resources::OnDamaged.RemoveAll(&state);
    Resources::OnDamaged.Add(&state, Tell);
    Localization::OnLoaded.RemoveAll(&state);
    Localization::OnLoaded.Add(&state, [] {
        Current().areTextsRead = true;
        ShowWaiting();
    });
}

const std::string& ContentDamage::GetStrandedMessage() { return Current().stranded; }

bool ContentDamage::TellMissing(const std::string& error) {
    Debug::LogError("{}", error);
    Tell(error);
    return false;
}

void ContentDamage::LeaveOpenScene(const std::string& error) {
    TellMissing(error);
    GoBackFrom(SceneManager::GetActiveSceneName());
}
