/*
 * A coroutine, started at each enabling, moves the offset and writes it to the material that Awake
 * fetched. The offset is a member, so a new start goes on from where the last one stopped.
 */
#include "effects/textures/texture_sweep.h"

#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(TextureSweep);

namespace {

constexpr float passEnd = 1.5f;
constexpr float restingOffset = 0.5f;

}  // namespace

void TextureSweep::Describe(Schema& schema) {
    schema.Field("speed", speed);
    schema.Field("pause", pause);
    schema.Field("renderer", renderer).Required();
}

void TextureSweep::Awake() {
    material = renderer->GetMaterial();
    offset = material->GetMainTextureOffset();
}

Routine TextureSweep::Sweep() {
    while (true) {
        offset.x += speed * Time::GetUnscaledDeltaTime();
        const bool isPassOver = std::abs(offset.x) >= passEnd;
        // Keeps the side: 1.52 becomes 0.5 and -1.52 becomes -0.5. It is written before the pause,
        // so the rest shows this offset.
        if (isPassOver) offset.x = std::copysign(restingOffset, offset.x);
        material->SetMainTextureOffset(offset);
        if (isPassOver) {
            co_await WaitForSeconds{pause};
        } else {
            co_await NextFrame{};
        }
    }
}
