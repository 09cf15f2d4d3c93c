#pragma once

#include "levels/tiles/stage_map_tile.h"
#include "levels/tiles/stage_select_panel.h"
#include "levels/tiles/stage_tile_variant.h"
#include "ui/map/tile_looks.h"
#include "ui/screen_base.h"

class Animation;
class AnimationClip;
class Animator;
class ItemStatusPanel;
class LeaderboardPanel;
class MapScroller;
class StageDetailsPanel;
class TextMesh;

/// The stage map, and the hub that the rest of the menu talks through. Stage indices count from 0.
class UiManager : public ScreenBase {
public:
    enum class ReviewState { NotEarned = 0, Asked = 1, Due = 2 };

    /// The back request.
    static inline Event<> OnButtonTapped;
    /// The map has come back with notices to show; not raised by an ordinary opening.
    static inline Event<> OnOpened;
    /// A tile has been selected.
    static inline Event<UiManager&, LevelTile&> OnPageSelected;
    /// The map is about to rebuild its view of the levels.
    static inline Event<UiManager&> OnViewRefreshing;
    static inline Event<UiManager&> OnViewRefreshed;
    /// The map starts bare, and the post-level sequence will bring its panels and buttons in.
    static inline Event<> OnSummaryShowing;
    /// The map starts complete, after a side scene.
    static inline Event<> OnFirstSummaryShowing;
    /// No offer waits to be presented.
    static inline Event<> OnConditionUnmet;
    /// Offers are about to be presented.
    static inline Event<> OnConditionMet;
    /// The stage's mission results have been shown.
    static inline Event<> OnUiEvent14;
    /// The update notice is to open.
    static inline Event<> OnUiEvent15;
    /// The player starts a level, whose number is already stored.
    static inline Event<> OnStartPressed;

    // The map has closed behind the curtain, and the screen that takes over lifts it.
    /// For the upgrade shop.
    static inline Event<> OnLeaveAfterCover16;
    /// For the friends list.
    static inline Event<> OnLeaveAfterCover17;
    /// For the event leaderboard, from the friends button that the events have.
    static inline Event<> OnLeaveAfterCover19;
    /// For the card selection.
    static inline Event<> OnLeaveAfterCover20;
    /// For the loading screen.
    static inline Event<> OnLeaveAfterCover21;

    static ReviewState GetReviewState() { return reviewState; }
    static void SetReviewState(ReviewState state) { reviewState = state; }

    void Describe(Schema& schema) override;
    void Close() override;
    void PlayClickSound() override;

    int GetTotalMissions() const { return missionTotal; }
    int GetUnlockedStageCount() const { return unlockedStages; }
    bool IsBannerShown() const { return bannerShown; }

    /// Events that have no tile of their own share the last.
    LevelTile& GetTile(int index, PlayMode mode);
    LevelTile& GetCurrentTile();
    /// True before the first stage.
    bool IsTileCompleted(int index, PlayMode mode);
    std::string ComposeStageTitle(PlayMode mode, int index) const;

    void RefreshLevelView();
    /// Reloads every tile, and highlights at most one stage and one special tile that are ready to unlock.
    void RebuildTiles();
    /// A locked stage can be selected, but does not become the level to play.
    void SelectLevel(int index, bool isRefresh);
    void RefreshEventTiles();
    void CheckPendingNotices();
    void CheckPendingNoticesLater();

    // The ways back from a screen that has closed behind the curtain.
    /// After a level: presents the new progress once the curtain is up.
    void ReturnWithRefresh();
    void ReturnWithCheck();
    void ReturnPlain();
    /// Opens the map under the free reward's offer, and clears the bar for the gift that brings it.
    void ReturnWithNotices();
    /// From a side screen: under the offer when the free reward is ready, else with a check for waiting offers.
    void ReturnFromVisit();

    TileLooks tileLooks;
    /// Marks a stage that is open and has not been looked at.
    Ref<GameObject> markerPrefab;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    /// Seconds that the post-level sequence waits after each of its steps.
    struct PostLevelWaits {
        void Describe(Schema& schema);

        float start = 0;
        float beforeUnlock = 0.6f;
        float afterUnlock = 1;
        float beforeMissions = 0.6f;
        float betweenMissions = 0.2f;
        float beforeMedal = 0.4f;
        float beforeButtons = 1;
        float end = 0;
    };
    using Step = void (UiManager::*)();
    /// What each button does, by its name.
    using ClickTable = std::map<std::string, std::function<void(UiManager&)>>;

    static ClickTable MakeClickTable();
    void ListenToScreens();
    void PrepareAds() const;

    // Tiles.
    void RebuildStageTiles();
    void RebuildSpecialTiles();
    /// The first locked stage that follows a completed one.
    std::optional<int> FindNextLockedStage() const;
    List<LevelTile*> GetRevealableTiles();
    bool AnyTileHighlighted();
    void ClearTileHighlights();
    void RevealHighlightedTiles();
    void AnnounceStage(int level);
    void PlayBanner(bool show);
    void PulseNextLockedTile();
    void StopTilePulse();

    // The selection and its details.
    void TriggerAndSelect(int index, PlayMode mode);
    /// For the arena and the events. False, doing nothing, unless the tile is unlocked.
    bool SelectSpecial(int index, PlayMode mode, bool isRefresh);
    void MoveSelection(int index, PlayMode mode);
    void PresentSelection(LevelTile& selected, bool isRefresh);
    void StoreNextLevel();
    void RefreshDetails();
    void RefreshDetailsTab();
    void ResetDetailsPanel();
    void ApplySavedDifficulty();

    // Leaving. Each `OnCovered...` runs once the curtain is down.
    void CoverThen(Step step);
    void OnCovered();
    void PlayCurrentStage();
    Routine CoverAfterDelay();
    void GoToShop();
    void GoToFriends();
    void GoToEventLeaderboard();
    void OnCoveredToShop() { HandOver(OnLeaveAfterCover16); }
    void OnCoveredToFriends() { HandOver(OnLeaveAfterCover17); }
    void OnCoveredToEventLeaderboard() { HandOver(OnLeaveAfterCover19); }
    void OnCoveredToList() { HandOver(OnLeaveAfterCover20); }
    void OnCoveredToLevel() { HandOver(OnLeaveAfterCover21); }
    void OnCoveredLoadSettings();
    void OnCoveredLoadAlbum();
    void OnCoveredLoadShowcase();
    void HandOver(const Event<>& event);
    void LoadSideScene(const std::string& name);

    // Popups and pending offers.
    void StopWaitingForNotices();
    void OnPendingNoticesChanged();
    void PrepareRewardPopupCheck();
    /// Once the reward is ready and the player has played enough for rewards, the reward popup offers it.
    void OfferFreeReward() const;
    static void ShowInfo();
    void CheckAfterRewardPopup();
    void RestoreAfterRewardPopup();
    void PrepareQuitPopup();
    void RestoreAfterQuitPopup();
    void CheckAfterUpdateNotice();

    // Arriving.
    void ShowSummary();
    void ShowFirstSummary();
    void OnCurtainUncovered();
    Routine PostLevelSequence();
    Routine PresentUnlocks();
    Routine PresentMissions();
    void FinishPostLevelSequence();
    Routine ReviewPromptRoutine();

    static inline ReviewState reviewState = ReviewState::NotEarned;

    std::string titleKey = "map.stage";
    std::string specialTitleKey = "map.arena";
    Ref<LeaderboardPanel> leaderboardPanel;
    Ref<GameObject> revealEffect;
    // Others keep pointers to the tiles, so these lists never change.
    List<StageMapTile> stageTiles;
    List<StageTileVariant> specialTiles;
    List<StageSelectPanel> eventTiles;
    Ref<Animation> bannerAnimation;
    Shared<AnimationClip> bannerInClip, bannerOutClip;
    Ref<TextMesh> bannerText;
    /// Gets the trigger "Select" from the tiles' buttons.
    Ref<Animator> mapAnimator;
    Ref<ItemStatusPanel> itemPanel;
    Ref<MapScroller> mapScroller;
    Ref<StageDetailsPanel> detailsPanel;
    PostLevelWaits waits;
    float reviewPromptDelay = 1;

    bool bannerShown = false;
    int currentStage = 0;
    /// Null until the first refresh.
    LevelTile* openTile = nullptr;
    int missionTotal = 0;
    int unlockedStages = 0;
    Coroutine tilePulse;
    std::optional<int> pulseIndex;
    Step coveredStep = nullptr;
};
