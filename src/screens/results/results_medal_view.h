#pragma once

#include "platform/graphics/renderer.h"
#include "platform/scripting.h"

/// The place of one mission's medal on the results screen.
class ResultsMedalView {
public:
    void Describe(Schema& schema) { schema.Field("renderer", renderer).Required(); }

    /// Marks the medal as earned.
    void SetMaterial(Shared<Material> material) {
        renderer->SetMaterial(std::move(material));
        earned = true;
    }
    void SetVisible(bool visible) const { renderer->GetGameObject().SetActive(visible); }
    bool IsVisible() const { return renderer->GetGameObject().IsActiveSelf(); }
    bool IsEarned() const { return earned; }

private:
    Ref<Renderer> renderer;
    bool earned = false;
};
