/*
 * Start sets the sum of base and offset on the renderer's material: 2000 and 5 give queue 2005.
 * Without a renderer it does nothing.
 */
#include "effects/materials/render_queue_setter.h"

#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(RenderQueueSetter);

void RenderQueueSetter::Describe(Schema& schema) {
    schema.Field("baseQueue", baseQueue);
    schema.Field("offset", offset);
}

void RenderQueueSetter::Start() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>())
        renderer->GetMaterial()->SetRenderQueue(baseQueue + offset);
}
