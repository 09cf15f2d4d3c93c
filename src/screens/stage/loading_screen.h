#pragma once

#include "ui/screen_base.h"

class AudioSource;
class LocalizedText;
class Renderer;
class TextMesh;
class Texture;

/// The look of one kind of comparison with a rival.
struct StageStyle {
    void Describe(Schema& schema);

    /// A SocialDataService::ComparisonKind.
    int kind = 0;
    Color colourA;
    Color colourB;
    Shared<Texture> icon;
    std::string nameKey;
};

/// Bridges the menu and a level with a hint or a comparison with a rival. The instance in the old scene chooses what
/// to show and starts the load; the one in the new scene shows the same, and waits for a tap.
class LoadingScreen : public ScreenBase {
public:
    /// Starts after the level has created its ship, which switches touches off.
    static constexpr int executionOrder = 100;

    static inline Event<> OnLevelLoadStarted;
    /// The screen has closed behind the curtain, which is left covering.
    static inline Event<> OnDismissed;

    void Describe(Schema& schema) override;
    void ShowForLevelLoad();
    void ShowOnStart();
    void CoverAndClose();

protected:
    void OnEnable() override;
    void Start() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    /// One player's half of the comparison.
    struct Side {
        void Describe(Schema& schema);

        Ref<Renderer> colourRenderer;
        /// Scaled on y.
        Ref<Renderer> bar;
        Ref<Transform> marker;
        Ref<TextMesh> nameText;
        Ref<Renderer> picture;
        Ref<TextMesh> scoreText;
        Ref<Renderer> highlight;

        float barFraction = 0;
        float scoreValue = 0;
    };

    /// When animated, the level is loaded once the content has appeared.
    void ShowContent(bool animated);
    static void SetHint(const std::string& key);
    /// False when no friend has left one.
    bool ShowFriendMessage();
    void PickHint();
    void ScheduleLevelLoad();
    void LoadLevel();
    void OnCurtainCovered();

    void DescribeComparison(Schema& schema);
    void ShowComparison(bool animated);
    void ApplyStyle(const StageStyle& style, float localScore, float rivalScore);
    void GrowBars();
    void PlayBarSound();
    void RevealHighlight();
    static void SetBarFraction(Side& side, const Side& other, float fraction);
    static void SetScoreValue(Side& side, float score);

    // These outlast the scene.
    static inline bool hintVisible = false;
    static inline std::string hint;
    static inline bool hintIsMessage = false;

    Ref<GameObject> loadingIndicator;
    Ref<GameObject> continueButton;
    /// Hidden whenever content is shown.
    List<Ref<GameObject>> spareObjects;
    Ref<GameObject> hintPanel;
    Ref<TextMesh> hintText;
    std::string itemHintKey;
    /// Shown once each, in order; after that they are drawn at random, along with the extra ones.
    List<std::string> hintKeys;
    List<std::string> extraHintKeys;
    /// The hint that advises dragging anywhere, which a player who already steers so is not given.
    std::string dragHintKey;
    /// The hint's heading says whether a friend's message stands in the hint's place.
    Ref<LocalizedText> hintHeading;
    std::string hintTitleKey;
    std::string messageTitleKey;
    /// Formats with {0} for the friend's name, by the message's kind.
    List<std::string> messageKeys;

    Ref<GameObject> rivalPanel;
    Side local;
    Side rival;
    List<StageStyle> stageStyles;
    Ref<TextMesh> stageNameText;
    Ref<Renderer> styleTint;
    Ref<Renderer> styleIcon;
    Ref<Renderer> fadeOverlay;
    Ref<AudioSource> barSound;
    Shared<Texture> defaultPicture;

    Ref<Renderer> winHighlight;
    bool showOnStart = true;
};
