/*
 * Chains a message's life through the transition's events: shown starts the wait, the end of the
 * wait starts the hiding, and hidden destroys the object.
 */
#include "ui/text/transient_message.h"

#include "platform/text/text_mesh.h"
#include "tween/transitions/show_hide_transition.h"

VELTRANE_COMPONENT(TransientMessage);

void TransientMessage::Describe(Schema& schema) {
    schema.Field("transition", transition).Required();
    schema.Field("text", text).Required();
    schema.Field("holdTime", holdTime);
}

void TransientMessage::SetText(std::string message) { text->SetText(std::move(message)); }

void TransientMessage::Start() {
    transition->Show(true);
    transition->OnShown.Add(this, &TransientMessage::OnShown);
    transition->OnHidden.Add(this, [this] { Destroy(GetGameObject()); });
    // Show ran before OnShown had its handler, so a transition that is already shown would never
    // start the wait without this call.
    if (transition->IsShown()) OnShown();
}

void TransientMessage::OnShown() { StartCoroutine(HideLater()); }

Routine TransientMessage::HideLater() {
    co_await WaitForSeconds{holdTime};
    transition->Show(false);
}
