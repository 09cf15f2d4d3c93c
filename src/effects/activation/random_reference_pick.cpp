/*
 * Writes a random choice into another script through its schema, without knowing that script's
 * class.
 */
#include "effects/activation/random_reference_pick.h"

VELTRANE_COMPONENT(RandomReferencePick);

void RandomReferencePick::Describe(Schema& schema) {
    schema.Field("target", target).Required();
    schema.Field("choices", choices).Required();
}

void RandomReferencePick::Start() {
    const Ref<GameObject> pick = choices[Random::Range(0, choices.Count())];
    const Schema schema = Schema::Of(*target);
    // The order of fields in the target's schema decides which one is written.
    const Schema::FieldEntry* field = schema.GetFields().empty() ? nullptr : &schema.GetFields().front();
    // The value pointer is untyped, so the exact type must match before the cast.
    if (field && field->type->info == typeid(Ref<GameObject>)) {
        *static_cast<Ref<GameObject>*>(field->value) = pick;
    } else if (field && field->type->info == typeid(Ref<Transform>)) {
        *static_cast<Ref<Transform>*>(field->value) = pick ? &pick->GetTransform() : nullptr;
    } else {
        Debug::LogError("{0}: the first field of a random pick's target must hold an object", target->GetPath());
    }
}
