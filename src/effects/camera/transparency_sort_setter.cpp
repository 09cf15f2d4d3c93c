/*
 * Copies the chosen sort mode to the Camera on the same object, if there is one.
 */
#include "effects/camera/transparency_sort_setter.h"

VELTRANE_COMPONENT(TransparencySortSetter);

void TransparencySortSetter::Describe(Schema& schema) { schema.Field("sortMode", sortMode); }

void TransparencySortSetter::Start() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->transparencySortMode = sortMode;
}
