#pragma once

#include "world/guns/salvo_gun.h"

class AudioSource;

/// One shot from the next muzzle.
class PlainGun : public GunBase {
public:
    void Fire() override;
};

/// A gun that marks each shot with a puff of particles and a sound of its own.
class PuffGun : public GunBase {
public:
    void Describe(Schema& schema) override;
    void Fire() override;

protected:
    /// A steering shot is also told to keep the gun's speed.
    void FireAtShotSpeed(Vector3 position, Quaternion rotation);

private:
    Ref<AudioSource> shotAudio;
    Ref<ParticleSystem> shotParticles;
    int particleCount = 0;
};

/// One shot from the muzzle that the gun was at.
class SingleShotGun : public PuffGun {
public:
    void Fire() override;
};

/// Single shots until the supply runs out.
class LimitedShotGun : public PuffGun {
public:
    void Describe(Schema& schema) override;
    void Fire() override;

private:
    /// -1 never runs out.
    int shotsRemaining = -1;
};

/// A shot from every muzzle at once, each tuned a little differently.
class VolleyGun : public PuffGun {
public:
    void Fire() override;
};

/// Two shots side by side.
class TwinShotGun : public GunBase {
public:
    void Describe(Schema& schema) override;
    void Fire() override;

protected:
    void Start() override;

private:
    /// From the middle to each shot.
    float spacing = 0;
};

/// Volleys of single shots, scattered over a fan.
class SpreadGun : public SalvoGun {
public:
    void Describe(Schema& schema) override;

protected:
    void FireRound() override;

private:
    /// The fan's whole width in degrees.
    float spreadAngle = 0;
};
