/*
 * Resets, holds and animates texture offsets. An OffsetTween changes no material itself: its
 * Update writes into an entry of its owner, and the owner's LateUpdate, which runs after all
 * Updates, copies the entries to the material in the same frame.
 */
#include "effects/textures/texture_offsets.h"

#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(TextureOffsetReset);
VELTRANE_COMPONENT(TextureOffsets);
VELTRANE_COMPONENT(OffsetTween);

void TextureOffsetReset::Describe(Schema& schema) { schema.Field("propertyName", propertyName); }

void TextureOffsetReset::Start() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
        // The shared material is written, so the reset reaches every renderer that uses it.
        renderer->GetSharedMaterial()->SetTextureOffset(propertyName, Vector2::zero);
    }
}

void OffsetEntry::Describe(Schema& schema) {
    schema.Field("propertyName", propertyName);
    schema.Field("offset", offset);
}

void TextureOffsets::Describe(Schema& schema) {
    schema.Field("entries", entries);
    schema.Field("renderer", renderer).Required();
}

void TextureOffsets::LateUpdate() {
    const Shared<Material> material = renderer->GetMaterial();
    for (const OffsetEntry& entry : entries) material->SetTextureOffset(entry.propertyName, entry.offset);
}

void OffsetTween::Describe(Schema& schema) {
    schema.Field("owner", owner).Required();
    schema.Field("entryIndex", entryIndex);
    schema.Field("targetOffset", targetOffset);
    schema.Field("duration", duration);
    schema.Field("curve", curve);
    schema.Method("Play", &OffsetTween::Play);
    schema.Method("PlayWithValues", &OffsetTween::PlayWithValues);
    schema.Method("RereadStart", &OffsetTween::RereadStart);
}

// Looked up anew for each use rather than kept, since a change to the owner's list can move its
// entries. Null means no owner or an index outside the list, and the callers then do nothing.
OffsetEntry* OffsetTween::FindEntry() const {
    if (!owner || entryIndex < 0 || entryIndex >= owner->entries.Count()) return nullptr;
    return &owner->entries[entryIndex];
}

void OffsetTween::Play() {
    if (!FindEntry()) return;
    RereadStart();
    progress = 0;
    // The owner writes its entries only while enabled, so without this the tween would run unseen.
    owner->SetEnabled(true);
    SetEnabled(true);
}

void OffsetTween::PlayWithValues(const List<float>& values) {
    if (values.Count() < 3) return;
    targetOffset = {values[0], values[1]};
    duration = values[2];
    Play();
}

void OffsetTween::RereadStart() {
    // Progress is left alone, so a call in mid-play continues from the same point of the curve
    // with a new start.
    if (const OffsetEntry* entry = FindEntry()) startOffset = entry->offset;
}

void OffsetTween::Update() {
    OffsetEntry* entry = FindEntry();
    if (!entry) return;
    // A duration of 0 or less finishes the whole way in one step instead of dividing by it.
    progress += duration > 0 ? Time::GetDeltaTime() / duration : 1;
    entry->offset = Vector2::Lerp(startOffset, targetOffset, Mathf::Clamp01(curve.Evaluate(progress)));
    // The last value is written before the tween stops. With a duration of 0 the first Update
    // reaches exactly 1 and the second stops it.
    if (progress > 1) SetEnabled(false);
}
