#pragma once

#include "platform/scripting.h"

class AudioClip;
class AudioSource;
class Material;
class RadialFillMesh;
class Renderer;
class TextMesh;
class Texture;
struct MarkerRecord;

/// Marks where a friend's run ended. Staying near it claims it, which pays coins and tells the friend.
class OnlineRecordMarker : public Script {
public:
    static inline Event<> OnClaimed;

    void Describe(Schema& schema) override;

    /// Null changes nothing.
    void SetTexture(const Shared<Texture>& texture);
    /// The name shown on the marker, cut to fit.
    void SetName(std::string_view name);
    /// Shrinks the marker so that it cannot be claimed.
    void Collapse();
    /// Ends all its activity.
    void Stop();
    void ResetFill();
    /// From the main ship on the play plane; infinite while the ship cannot claim it.
    float GetDistanceSquared() const;

    Shared<MarkerRecord> record;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    enum class State { Idle, Filling, Collapsing, Done };

    void UpdateIdle();
    void UpdateFilling();
    void UpdateCollapsing();
    bool IsShipNear() const { return GetDistanceSquared() < claimRadius * claimRadius; }
    float GetFillFraction() const { return Mathf::InverseLerp(0, claimTime, fillTime); }
    void Claim();
    void Reward();

    float claimRadius = 3;
    float claimTime = 2;
    Ref<GameObject> scaleObject;
    Ref<Renderer> markerRenderer;
    Shared<Material> activeMaterial;
    Ref<RadialFillMesh> fillStrip;
    Ref<TextMesh> nameText;
    Shared<AudioClip> claimSound;
    Shared<AudioClip> leaveSound;
    Shared<AudioClip> enterSound;
    Ref<GameObject> claimEffect;

    Shared<Material> originalMaterial;
    Ref<AudioSource> loopSource;
    State currentState = State::Idle;
    /// Also times the collapse.
    float fillTime = 0;
    Vector3 originalScale;
};
