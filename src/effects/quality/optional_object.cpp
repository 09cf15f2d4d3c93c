#include "effects/quality/optional_object.h"

#include "effects/quality/optional_object_hub.h"

VELTRANE_COMPONENT(OptionalObject);

// A removed object still stands until the frame ends: the scenery streamer must not merge its mesh into a section's,
// so optional meshes keep their own (KeepMeshSeparate) or lie outside the scenery roots.
void OptionalObject::Awake() { OptionalObjectHub::Add(GetGameObject()); }

void OptionalObject::OnDestroy() { OptionalObjectHub::Remove(GetGameObject()); }
