#pragma once

#include "platform/scripting.h"

class Animation;
class BlinkComponent;
class ShowHideTransition;
class TextMesh;

/// Types texts into its lines, one for each, with their colour tags kept whole. Then it blinks a prompt, and hides a
/// while after that has ended.
class TypewriterPanel : public Script {
public:
    /// The prompt has stopped blinking, or there was nothing to type.
    Event<> OnFinished;

    void Describe(Schema& schema) override;

    void ShowText(const std::string& text) { ShowTexts({text}); }
    void ShowTexts(const List<std::string>& texts);
    void Hide();
    void HideImmediate();
    void SetVisible(bool visible);

    bool AcceptsRequests() const { return acceptsRequests; }
    void AcceptRequests() { acceptsRequests = true; }

private:
    void Begin();
    void StartTyping() { StartCoroutine(Type()); }
    Routine Type();
    void OnBlinkFinished();
    Routine AutoHide();
    void Interrupt();

    Ref<ShowHideTransition> transition;
    /// When set, an event of its default clip must call StartTyping.
    Ref<Animation> animation;
    List<Ref<TextMesh>> lines;
    Ref<BlinkComponent> promptBlink;
    /// Seconds for a whole request.
    float typingDuration = 0.5f;
    float autoHideDelay = 2;
    bool acceptsRequests = true;

    /// What one line shows after one more character.
    struct Stroke {
        int line;
        std::string text;
    };
    List<Stroke> strokes;
    /// Of all the request's texts, tags included.
    int characterCount = 0;
};
