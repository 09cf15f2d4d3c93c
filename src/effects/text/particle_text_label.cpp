#include "effects/text/particle_text_label.h"

#include "effects/text/particle_text.h"

VELTRANE_COMPONENT(ParticleTextLabel);

void ParticleTextLabel::Describe(Schema& schema) {
    schema.Field("labelText", labelText);
    schema.Field("pixelSize", pixelSize);
    schema.Field("lifetimeMin", lifetimeMin);
    schema.Field("lifetimeMax", lifetimeMax);
    schema.Field("showOnStart", showOnStart);
}

void ParticleTextLabel::Start() {
    if (showOnStart) Show(labelText);
}

void ParticleTextLabel::Show(const std::string& text) {
    if (ParticleText::Instance) ParticleText::Instance->ShowText(text, *this);
}
