/*
 * Looks up the picture for the key and sets it as the main texture, at start and again on each
 * text change from Localization.
 */
#include "foundation/localization/localized_texture.h"

#include "foundation/localization/localization.h"
#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(LocalizedTexture);

void LocalizedTexture::Describe(Schema& schema) { schema.Field("key", key).Required(); }

void LocalizedTexture::Awake() { Localization::OnTextChanged.Add(this, &LocalizedTexture::Apply); }

void LocalizedTexture::Apply() {
    GetComponent<Renderer>()->GetMaterial()->SetMainTexture(Localization::GetInstance().GetAsset(key));
}
