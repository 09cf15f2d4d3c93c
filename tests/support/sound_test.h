#pragma once

#include "foundation/game_state.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "support/game_test.h"

/// The base of tests that listen. Both volumes start at 1, and the clip "tone" lasts two seconds.
class SoundTest : public GameTest {
protected:
    SoundTest() {
        AudioBackend::Install(ear);
        Resources::Provide("tone", AudioClip::CreateSilent(2));
        GameState::SetVolumeA(1);
        GameState::SetVolumeB(1);
    }

    /// What sounded in the last frame.
    const List<Voice>& Heard() const { return ear->voices; }

    /// The volume of a clip in the last frame; 0 when it did not sound.
    float VolumeOf(std::string_view clip) const {
        const auto voice = std::ranges::find(Heard(), Resources::Load<AudioClip>(clip), &Voice::clip);
        return voice == Heard().end() ? 0 : voice->volume;
    }

private:
    struct Ear : AudioBackend {
        void Play(std::span<const Voice> sounding) override { voices.assign(sounding.begin(), sounding.end()); }

        List<Voice> voices;
    };

    const Shared<Ear> ear = std::make_shared<Ear>();
};
