#include "effects/audio/destroy_after_clip.h"

#include "platform/audio/audio_source.h"

namespace {

constexpr float spareSeconds = 1;

}  // namespace

VELTRANE_COMPONENT(DestroyAfterClip);

void DestroyAfterClip::Describe(Schema& schema) { schema.Field("source", source).Required(); }

void DestroyAfterClip::Start() {
    // Otherwise the whole hierarchy above it would survive too, and for good.
    GetTransform().SetParent(nullptr);
    DontDestroyOnLoad(GetGameObject());
    if (const Shared<AudioClip>& clip = source->GetClip()) Destroy(GetGameObject(), clip->GetLength() + spareSeconds);
}
