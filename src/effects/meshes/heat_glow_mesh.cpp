/*
 * Keeps heat in the alpha of the vertex colours and moves between resting, cooling and dissolving.
 * Hits and contact both end in Heat, which raises alpha and starts the cooling that Update carries
 * on. Changes of alpha go through EditColors, which copies the mesh's colours into `colors`, and
 * WriteColors, which puts them back.
 */
#include "effects/meshes/heat_glow_mesh.h"

#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"

VELTRANE_COMPONENT(HeatGlowMesh);

void HeatGlowMesh::Describe(Schema& schema) {
    schema.Field("hitParticles", hitParticles);
    schema.Field("coolRate", coolRate);
    schema.Field("baseAlpha", baseAlpha);
    schema.Field("hitHeat", hitHeat);
    schema.Field("heatRate", heatRate);
    schema.Field("heatRadius", heatRadius);
    schema.Field("dissolveTime", dissolveTime);
    schema.Field("meshRenderer", meshRenderer);
    schema.Field("dissolveRenderer", dissolveRenderer);
    schema.Field("hitCollider", hitCollider);
    schema.Field("dissolveSound", dissolveSound);
    schema.Method("OnHit", &HeatGlowMesh::OnHit);
    schema.Method("Dissolve", &HeatGlowMesh::Dissolve);
}

void HeatGlowMesh::Start() {
    if (meshRenderer) SetAlpha(baseAlpha);
}

void HeatGlowMesh::OnTriggerEnter(Collider& other) { OnHit(other); }

void HeatGlowMesh::OnTriggerStay(Collider& other) { HeatAt(other.GetTransform().GetPosition()); }

void HeatGlowMesh::OnHit(Ref<Component> other) {
    const Vector3 point = other->GetTransform().GetPosition();
    if (hitParticles) {
        hitParticles->GetTransform().SetPosition(point);
        hitParticles->Emit(1);
    }
    if (meshRenderer) Heat(point, hitHeat, heatRadius);
}

void HeatGlowMesh::HeatAt(Vector3 point) {
    // Adds one frame's share: at 5 a second, a frame of 0.02 seconds gives 0.1 at the point
    // itself.
    if (meshRenderer) Heat(point, heatRate * Time::GetDeltaTime(), heatRadius);
}

void HeatGlowMesh::Dissolve() {
    if (hitCollider) hitCollider->SetEnabled(false);
    // The glow stays full, since Update does not cool while dissolving.
    SetAlpha(1);
    dissolveProgress = 0;
    state = State::Dissolving;
    if (dissolveSound) dissolveSound->Play();
}

List<Color>* HeatGlowMesh::EditColors() {
    if (!meshRenderer) return nullptr;
    const Shared<Mesh> mesh = meshRenderer->GetMesh();
    colors = mesh->GetColors();
    // Heat indexes colours by vertex, so there must be exactly one for each. The pointer is to the
    // member, which the next call overwrites.
    return colors.Count() == mesh->GetVertexCount() && !colors.empty() ? &colors : nullptr;
}

void HeatGlowMesh::WriteColors() { meshRenderer->GetMesh()->SetColors(colors); }

void HeatGlowMesh::SetAlpha(float alpha) {
    List<Color>* edited = EditColors();
    if (!edited) return;
    for (Color& color : *edited) color.a = alpha;
    WriteColors();
}

void HeatGlowMesh::Heat(Vector3 point, float amount, float radius) {
    List<Color>* edited = EditColors();
    if (!edited) return;
    const Transform& transform = meshRenderer->GetTransform();
    const List<Vector3>& vertices = meshRenderer->GetMesh()->GetVertices();
    for (int i = 0; i < vertices.Count(); ++i) {
        // Measured in world space, because the radius is in world units.
        const float distance = Vector3::Distance(point, transform.TransformPoint(vertices[i]));
        // This also keeps a radius of 0 from reaching the division below.
        if (distance >= radius) continue;
        // A dissolve that heat could interrupt would leave the mesh half gone for good.
        if (state != State::Dissolving) state = State::Cooling;
        // With radius 3, a vertex 1.5 away has a reach of 0.5 and gets an eighth of the amount. A
        // hit of 20 adds 2.5 there, which is clamped to 1.
        const float reach = (radius - distance) / radius;
        Color& color = (*edited)[i];
        color.a = Mathf::Clamp(color.a + reach * reach * reach * amount, 0, 1);
    }
    WriteColors();
}

void HeatGlowMesh::Update() {
    if (state == State::Dissolving) return StepDissolve();
    if (state == State::Cooling) Cool();
}

void HeatGlowMesh::Cool() {
    // Idle is assumed until a vertex above the resting value sets Cooling again, so cooling ends
    // on the first pass that finds none.
    state = State::Idle;
    List<Color>* edited = EditColors();
    if (!edited) return;
    for (Color& color : *edited) {
        if (color.a <= baseAlpha) continue;
        state = State::Cooling;
        // At the default rate of 0.01, going from 1 down to 0.1 takes 90 seconds.
        color.a -= coolRate * Time::GetDeltaTime();
    }
    WriteColors();
}

void HeatGlowMesh::StepDissolve() {
    dissolveProgress += Time::GetDeltaTime() / dissolveTime;
    if (dissolveRenderer) dissolveRenderer->GetMaterial()->SetFloat(dissolveProperty, dissolveProgress);
    // The last value written may lie slightly above 1, as progress is not clamped.
    if (dissolveProgress < 1) return;
    state = State::Idle;
    // Ends the updates of this script; the object itself stays.
    SetEnabled(false);
}
