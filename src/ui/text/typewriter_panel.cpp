/*
 * Turns each request into a list of strokes and plays it back over time. ShowTexts builds the list
 * and brings the panel in; Begin then types at once or plays the animation, whose event starts the
 * typing. Type writes the strokes and starts the blink, whose end raises OnFinished and starts the
 * delay before hiding. Interrupt cuts this chain at whichever link it has reached, so it runs
 * before a new request and before hiding.
 */
#include "ui/text/typewriter_panel.h"

#include "effects/animation/blink_components.h"
#include "platform/animation/animation.h"
#include "platform/text/text_mesh.h"
#include "tween/transitions/show_hide_transition.h"

VELTRANE_COMPONENT(TypewriterPanel);

namespace {

/// The text as it stands after each of its visible characters. A '<' that begins no pair of tags is one of those.
List<std::string> GetStages(std::string_view utf8) {
    constexpr auto none = std::u32string::npos;
    const std::u32string text = Text::ToCharacters(utf8);
    List<std::string> stages;
    std::size_t closeStart = none, closeEnd = none;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at == closeStart) {
            at = closeEnd;
            closeStart = none;
            continue;
        }
        if (text[at] == U'<' && closeStart == none) {
            const std::size_t openEnd = text.find_first_of(U"<>", at + 1);
            const std::size_t start = openEnd != none && text[openEnd] == U'>' ? text.find(U"</", openEnd) : none;
            // With no start this searches from npos and finds nothing, so the '<' falls through
            // and counts as a visible character.
            closeEnd = text.find(U'>', start);
            if (closeEnd != none) {
                closeStart = start;
                at = openEnd;
                continue;
            }
        }
        // Closes the open pair early, so that the stage holds a whole pair: tags around "xy" give
        // one stage with the pair around "x", then one with it around "xy".
        const std::u32string closing = closeStart == none ? U"" : text.substr(closeStart, closeEnd - closeStart + 1);
        stages.push_back(Text::FromCharacters(text.substr(0, at + 1) + closing));
    }
    return stages;
}

}  // namespace

void TypewriterPanel::Describe(Schema& schema) {
    schema.Field("transition", transition).Required();
    schema.Field("animation", animation);
    schema.Field("lines", lines).Required();
    schema.Field("promptBlink", promptBlink).Required();
    schema.Field("typingDuration", typingDuration);
    schema.Field("autoHideDelay", autoHideDelay);
    schema.Field("acceptsRequests", acceptsRequests);
    schema.Method("StartTyping", &TypewriterPanel::StartTyping);
}

void TypewriterPanel::ShowTexts(const List<std::string>& texts) {
    if (!acceptsRequests) return;
    // Must come before the strokes are cleared, since a running Type still walks that list between
    // frames.
    Interrupt();
    strokes.clear();
    characterCount = 0;
    for (const std::string& text : texts) characterCount += static_cast<int>(Text::ToCharacters(text).size());
    for (int line = 0; line < lines.Count(); ++line) {
        lines[line]->SetText("");
        if (!texts.HasIndex(line)) continue;
        for (const std::string& stage : GetStages(texts[line])) strokes.push_back({line, stage});
    }

    transition->Show(true);
    if (animation) {
        // Puts the clip's first pose on the objects while the panel comes in; Begin plays it for
        // real.
        animation->Play();
        animation->Rewind();
        animation->Sample();
        animation->Stop();
    }
    transition->IsShown() ? Begin() : transition->OnShown.Add(this, &TypewriterPanel::Begin);
}

void TypewriterPanel::Begin() {
    // Otherwise a later showing through SetVisible would start the typing again.
    transition->OnShown.RemoveAll(this);
    if (!animation) return StartTyping();
    animation->Play();
}

Routine TypewriterPanel::Type() {
    // Leaves before the division below, as the character count can be 0 here.
    if (strokes.empty()) {
        OnBlinkFinished();
        co_return;
    }
    // Tags count as characters, so a tagged text types at the pace of its whole length.
    const float interval = typingDuration / static_cast<float>(characterCount);
    float elapsed = 0;
    for (const Stroke& stroke : strokes) {
        // Waits at least a frame for each stroke and carries the rest over: at an interval of 0.05
        // and frames of 0.03, the second frame writes and leaves 0.01.
        do {
            co_await NextFrame{};
            elapsed += Time::GetDeltaTime();
        } while (elapsed < interval);
        elapsed -= interval;
        lines[stroke.line]->SetText(stroke.text);
    }
    promptBlink->OnFinished.AddUnique(this, &TypewriterPanel::OnBlinkFinished);
    promptBlink->StartBlink();
}

void TypewriterPanel::OnBlinkFinished() {
    // Starts before the event is raised, so that a listener that asks for a new text or hides the
    // panel also cancels this delay.
    StartCoroutine(AutoHide());
    OnFinished.Raise();
}

Routine TypewriterPanel::AutoHide() {
    co_await WaitForSeconds{autoHideDelay};
    SetVisible(false);
}

void TypewriterPanel::Interrupt() {
    StopAllCoroutines();
    transition->OnShown.RemoveAll(this);
    promptBlink->OnFinished.RemoveAll(this);
    promptBlink->Stop();
    if (animation) animation->Stop();
}

void TypewriterPanel::SetVisible(bool visible) {
    if (!visible) Interrupt();
    transition->Show(visible);
}

void TypewriterPanel::Hide() {
    if (transition->IsVisible()) SetVisible(false);
}

void TypewriterPanel::HideImmediate() {
    if (!transition->IsVisible()) return;
    Interrupt();
    transition->HideImmediate();
}
