/*
 * Floats a number with a plus sign away from where it appears and destroys it when its lifetime is
 * over. Awake picks particle text or text meshes, SetValue writes the number, and Start switches
 * on only the chosen form. Update moves the label ever more slowly and fades the meshes in the
 * last second.
 */
#include "world/labels/floating_label.h"

#include "effects/text/particle_text_label.h"
#include "foundation/display/quality_manager.h"
#include "platform/animation/animation.h"
#include "platform/text/text_mesh.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(FloatingLabel);

namespace {

constexpr float maxSpeed = 1.6f;
// Applied once per frame, whatever its length: 17 frames halve the speed.
constexpr float dragPerFrame = 0.96f;

}  // namespace

void FloatingLabel::Describe(Schema& schema) {
    schema.Field("lifetime", lifetime);
    schema.Field("particleLabel", particleLabel);
    schema.Field("textMeshes", textMeshes);
}

void FloatingLabel::Awake() {
    const QualityPreset* preset = QualityManager::GetCurrentPreset();
    // Without a preset, the particle label is used if there is one.
    useParticleText = particleLabel && (!preset || preset->particleLabels);
    // Empty entries go here, so the later loops need no null check.
    textMeshes.RemoveIf([](const Ref<TextMesh>& mesh) { return !mesh; });
}

void FloatingLabel::SetValue(int value) {
    const std::string text = "+" + std::to_string(value);
    for (const Ref<TextMesh>& mesh : textMeshes) mesh->SetText(text);
    if (useParticleText) particleLabel->Show(text);
    const Ref<Animation> animation = particleLabel ? particleLabel->GetComponent<Animation>() : nullptr;
    // A random phase keeps several labels from moving in step.
    if (animation) animation->GetState(animation->GetClip()).SetNormalizedTime(Random::Value());
}

void FloatingLabel::Start() {
    velocity = GameCamera::DrawScatter(GetTransform().GetPosition(), maxSpeed);
    timeLeft = lifetime;
    if (particleLabel) particleLabel->GetGameObject().SetActive(useParticleText);
    for (const Ref<TextMesh>& mesh : textMeshes) mesh->GetGameObject().SetActive(!useParticleText);
}

void FloatingLabel::Update() {
    GetTransform().Translate(velocity * Time::GetDeltaTime(), Space::World);
    velocity *= dragPerFrame;
    GameCamera::AlignInArena(GetTransform());

    timeLeft -= Time::GetDeltaTime();
    if (timeLeft < 1) {
        // The time left serves as alpha: 0.4 s left gives 0.4. The last frame can end below 0,
        // hence the floor.
        for (const Ref<TextMesh>& mesh : textMeshes) mesh->color.a = std::max(timeLeft, 0.0f);
    }
    if (timeLeft <= 0) Destroy(GetGameObject());
}
