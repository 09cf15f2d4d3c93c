/*
 * Strikes a victim with flickering bolts from two sources. LightningZone makes its bolts once in
 * Start and reuses them: ShowAttack calls Init on each, and HideAttack calls Stop. While enabled,
 * a ZoneBolt redraws itself as a three-point line whose middle drifts. It switches itself off when
 * its linger ends or one of its end points is gone.
 */
#include "world/hazards/lightning_zone.h"

#include "platform/graphics/line_renderer.h"
#include "platform/physics/collider.h"

VELTRANE_COMPONENT(ZoneBolt);
VELTRANE_COMPONENT(LightningZone);

namespace {

constexpr int frameCount = 4;
constexpr float lingerSeconds = 0.1f;

}  // namespace

void ZoneBolt::Describe(Schema& schema) {
    schema.Field("lineRenderer", lineRenderer).Required();
    schema.Field("frameInterval", frameInterval);
    schema.Field("intervalVariance", intervalVariance);
    schema.Field("jitterScale", jitterScale);
    schema.Field("maxOffset", maxOffset);
}

void ZoneBolt::Start() {
    // A variance of 0.2 turns 0.05 s into 0.04 to 0.06 s. Together with the random first frame,
    // this keeps the bolts from flickering in step.
    frameInterval *= Random::Range(1 - intervalVariance, 1 + intervalVariance);
    frame = Random::Range(0, frameCount);
    jitterVelocity = Random::InsideUnitSphere() * jitterScale;
}

void ZoneBolt::Init(Transform& from, Transform& to) {
    // The ship may come back within the linger; the pending Hide would then switch off the new
    // bolt.
    CancelInvoke();
    source = from;
    target = to;
    frameTimer = frameInterval;
    midOffset = Vector3::zero;
    lineRenderer->SetEnabled(true);
    SetEnabled(true);
}

void ZoneBolt::Update() {
    if (!source || !target) return Hide();
    frameTimer -= Time::GetDeltaTime();
    midOffset += jitterVelocity * Time::GetDeltaTime();
    if (frameTimer <= 0) NextFrame();
    const Vector3 start = source->GetPosition();
    const Vector3 end = target->GetPosition();
    lineRenderer->SetPositions({start, (start + end) / 2 + midOffset, end});
}

void ZoneBolt::NextFrame() {
    frameTimer = frameInterval;
    frame = (frame + 1) % frameCount;
    // Each frame is a quarter of the texture's height, so frame 3 has an offset of 0.75.
    lineRenderer->GetMaterial()->SetMainTextureOffset({0, static_cast<float>(frame) / frameCount});
    // Checked only at a frame change, so the middle can drift a little past maxOffset. It then
    // snaps back and sets off at a new random velocity.
    if (midOffset.Magnitude() <= maxOffset) return;
    midOffset = Vector3::zero;
    jitterVelocity = Random::InsideUnitSphere() * jitterScale;
}

void ZoneBolt::Stop() {
    // A second Stop restarts the linger instead of leaving two calls of Hide pending.
    CancelInvoke();
    Invoke(&ZoneBolt::Hide, lingerSeconds);
}

void ZoneBolt::Hide() {
    lineRenderer->SetEnabled(false);
    SetEnabled(false);
}

void LightningZone::Describe(Schema& schema) {
    HazardZone::Describe(schema);
    schema.Field("sources", sources).Required();
    schema.Field("boltPrefab", boltPrefab).Required();
    schema.Field("boltCount", boltCount);
    schema.Field("alternateCollider", alternateCollider);
    schema.Method("DisablePermanently", &LightningZone::DisablePermanently);
    schema.Method("SwapColliders", &LightningZone::SwapColliders);
}

void LightningZone::Start() {
    HazardZone::Start();
    if (boltCount < 2) {
        Debug::LogError("{0}: a lightning zone needs at least two bolts", GetPath());
        // No bolts exist in this case, so OnTriggerEnter must not start the attack.
        zoneDisabled = true;
        return;
    }
    for (int i = 0; i < boltCount; ++i) {
        bolts.push_back(Instantiate(boltPrefab));
        bolts.back()->GetTransform().SetParent(GetTransform());
    }
}

void LightningZone::ShowAttack(Transform& victim) {
    // The first half strikes from source 0 and the rest from source 1: of 5 bolts, 2 and 3. A
    // single bolt would leave source 0 unused. The list of sources needs two entries.
    for (int i = 0; i < bolts.Count(); ++i) bolts[i]->Init(*sources[i < bolts.Count() / 2 ? 0 : 1], victim);
}

void LightningZone::HideAttack() {
    for (const Ref<ZoneBolt>& bolt : bolts) bolt->Stop();
}

// Needs alternateCollider, which a zone that never swaps can leave unset.
void LightningZone::SwapColliders() {
    GetComponent<Collider>()->SetEnabled(false);
    alternateCollider->SetEnabled(true);
    // A collider that is switched off sends no exit. If the ship is inside the other one, it enters anew.
    Stop();
}
