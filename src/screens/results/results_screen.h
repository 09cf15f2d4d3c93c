#pragma once

#include "screens/results/results_medal_view.h"
#include "screens/results/run_result.h"
#include "ui/screen_base.h"

class Animation;
class AudioClip;
class ColorHolder;
class CountUpCounter;
class FadeTransition;
class ResultsRow;
class TextMesh;
class UnscaledCurveMover;

/// Ends a run: works out its score, keeps the best one, and counts it up row by row. A touch hurries the count.
class ResultsScreen : public ScreenBase {
public:
    /// With the sum of the player's best scores.
    static inline Event<int> OnBestScoreRaised;
    /// The count begins.
    static inline Event<> OnShown;
    /// The screen has closed. Not raised when the friends' ranking follows.
    static inline Event<> OnFinished;

    /// The selected difficulty's share of the multiplier.
    static int GetBaseMultiplier();
    static bool HasFriendRanking();

    void Describe(Schema& schema) override;

    /// Also stores and reports the best score. Only a run's first call counts.
    void ComputeResults();
    const RunResult& GetResult() const { return result; }
    void PrepareView();

    /// After a win: opens behind the curtain, and counts once that has lifted.
    void PlayFromStart(bool skip);
    /// After a closing scene: opens without a count.
    void ShowAtOnce();
    /// After a loss: gets ready to fade in over the level.
    void PrepareFadeEntry();
    void ShowAfterQuit();
    void StartSequence();
    void SpeedUp();

    void Continue();
    void Share();
    void Finish();

    bool TouchBegan(int touchId, Camera& camera, Vector3 position) override;
    void PlayClickSound() override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;
    /// A run that ended but was never continued to its results still keeps its best score. The engine pauses before
    /// it quits, so the managers that save on the quit also keep the leaderboard reports that this makes.
    void OnApplicationPause(bool paused) override;

private:
    void RecordScore();
    void PrepareMedals();
    void OnOutroResultsShown();
    void OnFadedIn();
    void OnCovered();
    void OnAdEnded();
    Routine FinishAfterAd();

    Routine CountResults();
    Routine CountRow(Ref<ResultsRow> row, int value, int maximum, int bonus, Vector3 nextPlace);
    Routine CountNoDamageRow();
    Routine CountMultiplier();
    Routine CountAllItemsRow();
    Routine ShowBonusRow(Ref<ResultsRow> row, std::optional<int> bonus);
    Routine AddBonusToTotal(int bonus);
    Routine Count(Ref<CountUpCounter> counter);
    Routine AwaitCursor();
    Routine WaitForStep();
    void MoveCursor(Vector3 target);
    void SetTotal(int total);
    void ShowMultiplier();
    void RevealNextMedal();
    void RevealLastMedal();
    void RevealMedal(int index);
    void HighlightFullSet();
    void ShowFinalScore();
    void ShowEndControls(bool shown);
    void PlaySound(const Shared<AudioClip>& clip) const;

    Ref<TextMesh> titleText;
    std::string stageTitleKey;
    std::string otherTitleKey;
    Ref<ShowHideTransition> entryPanel;
    /// While it is visible, the back request continues.
    Ref<ShowHideTransition> promptPanel;
    List<Ref<GameObject>> endControls;
    Ref<GameObject> shareOverlay;

    Ref<CountUpCounter> levelScoreCounter;
    Ref<ResultsRow> coinRow, waveRow, killRow, noDamageRow, allItemsRow;
    Ref<GameObject> achievedObject, missedObject;
    /// Marks how far the count has come. It has the same parent as the rows.
    Ref<UnscaledCurveMover> cursor;
    Ref<GameObject> cursorVisual;

    Ref<GameObject> multiplierRow;
    Ref<ShowHideTransition> multiplierPanel;
    /// Its authored text is the format.
    Ref<TextMesh> multiplierText;
    List<ResultsMedalView> medals;
    /// On this object, so that the events of its clip reveal the medals.
    Ref<Animation> medalAnimation;
    Ref<Renderer> difficultyBadge, secondBadge;
    List<Shared<Material>> difficultyMaterials;

    Ref<CountUpCounter> totalCounter;
    Ref<TextMesh> captionText;
    Ref<GameObject> newBestObject;
    Shared<AudioClip> medalClip, newBestClip;
    Shared<ColorHolder> highlight;

    Ref<FadeTransition> fadeTransition;
    Ref<Renderer> backdrop;
    /// How much the backdrop covers of a level that was lost.
    float fadeAlpha = 1;
    float stepWait = 0.25f;
    float speedFactor = 3;
    float allItemsFraction = 0.1f;

    RunResult result;
    /// The level was won or lost, not left, so its score counts.
    bool resultsDue = false;
    bool computed = false;
    /// The level's closing scene plays behind the results, which therefore leave the backdrop off.
    bool overClosingScene = false;
    bool newBest = false;
    bool spedUp = false;
    bool playSequenceOnUncover = true;
    bool awaitingMedals = false;
    int shownMultiplier = 1;
    int displayedTotal = 0;
    std::string multiplierFormat;
    /// Local, since the manager moves the screen.
    Vector3 cursorHome;
};
