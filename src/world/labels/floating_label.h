#pragma once

#include "platform/scripting.h"

class ParticleTextLabel;
class TextMesh;

/// The number that pops out where points are earned, drifts and fades.
class FloatingLabel : public Script {
public:
    void Describe(Schema& schema) override;
    void SetValue(int value);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float lifetime = 1.5f;
    /// Used in place of the text meshes when the quality preset asks for it.
    Ref<ParticleTextLabel> particleLabel;
    List<Ref<TextMesh>> textMeshes;

    Vector3 velocity;
    float timeLeft = 0;
    bool useParticleText = true;
};
