#pragma once

#include "platform/scripting.h"

class AudioClip;
class AudioSource;
class ParticleSystem;
class PlayerShipBase;
class ShieldBubble;

struct ShipAddonLevel {
    Ref<ShieldBubble> bubblePrefab;
    /// Seconds that one charge lasts.
    float duration = 1;
    float radius = 0.5f;

    void Describe(Schema& schema);
};

/// The ship's shield. Its charges are the player's stock 2, and it is enabled while one runs.
class ShipAddon : public Script {
public:
    /// The shield went up, on this ship, and whether that was free.
    static inline Event<Ref<PlayerShipBase>, bool> OnAddonEvent0;
    /// The shield is down and its bubble has faded.
    static inline Event<> OnAddonEvent1;
    /// The held shield went on into the next charge.
    static inline Event<> OnAddonEvent2;

    void Describe(Schema& schema) override;
    void SetOwner(Ref<PlayerShipBase> ship) { owner = ship; }
    void Install(int level, int chargeCount);

    /// Starts a charge, and another each time one runs out, until the hold is released.
    void StartHold();
    void ReleaseHold() { holding = false; }
    /// Starts a single charge.
    void Use(bool free);
    void Cancel() { Stop(); }
    void Stop();

    static bool HasCharges();
    int GetCharges() const { return charges; }
    void SetCharges(int count);
    float GetRadius() const { return current.radius; }
    float GetDuration() const { return current.duration; }
    float GetTimeLeft() const { return timeLeft; }
    void SetTimeLeft(float seconds) { timeLeft = seconds; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsCharged() const { return timeLeft > 0; }
    void ReplaceBubble(Ref<ShieldBubble> prefab);
    void ShowBubble(bool shown);
    void ShowTimeLeft(float fraction);
    void StartCharge(bool free);
    void ChainCharge();
    void ResetWarning();
    void UpdateWarning();
    void PlayPitched(const Shared<AudioClip>& clip, float pitch);
    void RaiseEnded();
    void OnPowerUpCStarted(int pointer, Ref<PlayerShipBase> ship);
    void OnPowerUpCEnded(Ref<PlayerShipBase> ship);
    void OnAddonPickupCollected();

    List<ShipAddonLevel> levels;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> activateSound;
    Shared<AudioClip> endSound;
    Shared<AudioClip> emptySound;
    Shared<AudioClip> warningSound;
    /// The last seconds of a charge, which three beeps count down at pitches from x to y.
    float warningTime = 0;
    Vector2 warningPitch{1, 2};

    Ref<PlayerShipBase> owner;
    ShipAddonLevel current;
    Ref<ShieldBubble> bubble;
    bool holding = false;
    /// From the start of a charge until the bubble has faded.
    bool isUp = false;
    float timeLeft = 0;
    int charges = 0;
    float basePitch = 1;
    int warningCount = 0;
    float warningTimer = 0;
};
