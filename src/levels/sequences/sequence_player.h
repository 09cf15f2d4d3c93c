#pragma once

#include "levels/sequences/sequence_data.h"

class Animator;
class AudioSource;
class Camera;
class ParticleSystem;
class Renderer;
class TextMesh;

/// Where and how the captions of one CaptionLayout appear.
struct CaptionPanel {
    /// x and y are fractions of the screen, and z is the distance from the camera.
    Vector3 anchor;
    Ref<TextMesh> caption;
    /// Emits while the caption is typed.
    Ref<ParticleSystem> streamParticles;
    /// Plays when the caption ends.
    Ref<ParticleSystem> burstParticles;

    void Describe(Schema& schema);
};

/// Plays a level's cutscenes: a portrait slides in, a voice speaks while its caption is typed, and the panel leaves.
/// They run in real time, whatever the slow motion, and stand still while the game is paused.
/// Needs an AudioSource for the voice.
class SequencePlayer : public Script {
public:
    static inline Ref<SequencePlayer> Instance;
    /// The panel begins to leave; only for entries that ask for it.
    static inline Event<> OnSequenceFinished;

    void Describe(Schema& schema) override;

    /// Waits for a cutscene that is playing, in place of any other that waits. One that is not available is ignored.
    void PlaySequence(int index, const List<Ref<GameObject>>& startObjects = {},
                      const List<Ref<GameObject>>& endObjects = {});
    void PlaySequence(const SequenceRef& ref) { PlaySequence(ref.index, ref.startObjects, ref.endObjects); }
    /// For animation events.
    void PlaySequenceAt(float index) { PlaySequence(Mathf::RoundToInt(index)); }
    void Skip();
    void Pause();
    void Resume();
    /// Ends the cutscene at once.
    void Quit();

    bool IsPlaying() const { return isPlaying; }
    void SetPlaying(bool playing);
    /// Playing, and not yet leaving.
    bool IsActive() const { return isPlaying && state != State::Outro; }
    const List<Ref<SequenceData>>& GetSequences() const { return sequences; }

    void PreloadAll(const List<int>& indices);
    /// Saves a cutscene as seen, if it has been played.
    void MarkSeen(int index);
    void ResetSeenFlags();
    /// Eases a slow motion one more step and lets it go.
    void EaseTimeScaleOnce();

    // Authoring aids.
    void ComputeDurations();
    void AssignKeys();

protected:
    void Awake() override;
    void Update() override;

private:
    enum class State { Delay = 0, Intro = 1, Caption = 2, Hold = 3, Outro = 4 };
    static constexpr int noSequence = -1;

    void Begin(SequenceData& sequence);
    void Advance(float seconds);
    void StartIntro();
    void StartCaption();
    void TypeCaption(float seconds);
    void EndCaption();
    void StartOutro();
    void EndOutro();
    void AnnounceFinish();
    void EaseTimeScale();

    const CaptionPanel& GetPanel() const { return panels[static_cast<int>(current->layout)]; }
    void PlacePanel();
    void ShowPortrait();
    void PrepareCaption();
    void PlayPanelState(const std::string& movement);
    void SetStreaming(bool on);
    void KeepParticlesInRealTime();
    void ShowHudElement(bool shown) const;
    List<Ref<AudioSource>> GetVoices() const;
    void PlayVoice(float fromSeconds);
    void StopVoice();
    void SyncEcho();

    List<Ref<SequenceData>> sequences;
    /// The menu camera, unless set.
    Ref<Camera> captionCamera;
    /// Has the states EnterAlly, ExitAlly, EnterEnemy and ExitEnemy.
    Ref<Animator> animator;
    Ref<Renderer> portraitRenderer;
    /// By CaptionLayout.
    std::array<CaptionPanel, 2> panels;
    /// Where the enemy's caption ends; it is typed from the left.
    Vector3 captionOffset;
    Ref<AudioSource> finishSound;
    /// Plays the voice a second time, to the sample.
    Ref<AudioSource> echoSource;
    /// Widened in the alternate layout.
    Ref<Transform> scaleTransform;

    Ref<AudioSource> voiceSource;
    Ref<SequenceData> current;
    int nextIndex = noSequence;
    bool isPlaying = false;
    State state = State::Delay;
    float stateTimer = 0;
    std::u32string captionChars;
    std::size_t shownChars = 0;
    float charInterval = 0;
    float charTimer = 0;
    float targetTimeScale = 1;
    std::optional<float> pausedVoiceTime;
};
