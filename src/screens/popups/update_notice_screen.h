#pragma once

#include "ui/screen_base.h"

class LocalizedText;
class TextMesh;

/// Announces a newer version, or else shows the server's message. Closing it records that it was seen.
class UpdateNoticeScreen : public ScreenBase {
public:
    /// It has finished hiding.
    static inline Event<UpdateNoticeScreen&> OnClosed;

    static void OpenStorePage();

    void Describe(Schema& schema) override;
    void Open() override;
    void Close() override;
    void PlayClickSound() override { CloseWithSound(); }
    void CloseWithSound();

protected:
    void OnEnable() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;
    void OnHidden() override;

private:
    enum class Subject { None, Update, Notice };

    void Present(Subject newSubject, float version);
    Routine ShowButtonsLater();

    Ref<TouchControlBase> panel;
    Ref<GameObject> updatePanel, noticePanel;
    Ref<TextMesh> updateVersionText, noticeVersionText;
    Ref<LocalizedText> noticeMessageText;
    Ref<TouchControlBase> buttonA, buttonB;
    /// Seconds for which a message has no buttons, so that it is not dismissed unread.
    float buttonDelay = 1;

    Subject subject = Subject::None;
    float shownVersion = 0;
};
