#pragma once

#include "ui/controls/touch_control_base.h"

class AudioClip;
class AudioSource;

/// The sounds that buttons and toggles have in common. What content leaves unset comes from the screen manager.
class AudibleControl : public TouchControlBase {
public:
    void Describe(Schema& schema) override;

    /// Replaces whatever the source is playing.
    void PlaySound(const Shared<AudioClip>& clip);

protected:
    void Start() override { AssignDefaultSounds(); }
    virtual void AssignDefaultSounds();
    /// Nothing leaves the source's pitch alone.
    virtual std::optional<float> ChoosePitch() const { return {}; }

    Ref<AudioSource> audioSource;
    Shared<AudioClip> pressClip;
    Shared<AudioClip> releaseClip;
    Shared<AudioClip> pressDisabledClip;
    Shared<AudioClip> releaseDisabledClip;
    /// For a tap that is no click.
    Shared<AudioClip> tapClip;
    /// Times the effects volume.
    float volume = 1;
};
