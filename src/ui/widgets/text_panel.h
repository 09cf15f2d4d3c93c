#pragma once

#include "ui/controls/touch_button.h"

class TextMesh;

/// The button that claims the timed free reward, and counts down to it.
class TextPanel : public TouchButton {
public:
    /// Unavailable means that the server has not told the time yet.
    enum class Look { Waiting, Ready, Offline, Unavailable };

    void Describe(Schema& schema) override;
    void Refresh();
    Look GetLook() const { return look; }
    void PlayClipA() { PlayOnce(clipA); }
    void PlayClipB() { PlayOnce(clipB); }

protected:
    void Init() override;
    void Update() override;

private:
    void ShowLook();
    void ShowTimeLeft();
    void PlayOnce(const Shared<AudioClip>& clip);
    Routine RefreshLater();

    List<Ref<TextMesh>> timeTexts;
    List<Ref<GameObject>> waitingObjects, readyObjects, offlineObjects, unavailableObjects;
    Shared<AudioClip> clipA, clipB;
    Ref<TextMesh> label;
    std::string labelKey = "reward.button";

    Look look = Look::Unavailable;
};
