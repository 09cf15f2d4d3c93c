#include <set>

#include "platform/assets/resources.h"
#include "platform/audio/audio_backend.h"
#include "support/field_test.h"
#include "world/units/unit_base.h"

namespace {

/// Remembers every clip that began to sound.
struct Recorder : AudioBackend {
    void Play(std::span<const Voice> voices) override {
        for (const Voice& voice : voices) {
            if (voice.volume > 0) heard.insert(voice.clip.get());
        }
    }

    std::set<const AudioClip*> heard;
};

class LevelSoundsTest : public FieldTest {
protected:
    LevelSoundsTest() { AudioBackend::Install(recorder); }
    ~LevelSoundsTest() override { AudioBackend::Install(nullptr); }

    bool WasHeard(const std::string& clip) const {
        return recorder->heard.contains(Resources::Load<AudioClip>(clip).get());
    }

    const Shared<Recorder> recorder = std::make_shared<Recorder>();
};

// The real rig's prefabs, from the gun to the coin, must reach the speakers: a sound that is not registered with the
// bank is silent without a word.
TEST_F(LevelSoundsTest, ShotsHitsKillsAndCoinsAreHeard) {
    Play();
    ship->SetStateRaw(ShipState::Idle);
    ship->GetGameObject().SendMessage("EnableFiring");
    const Ref<UnitBase> dart = Place("units/dart", ship->GetPosition() + Vector3::forward * 3).GetComponent<UnitBase>();
    ASSERT_TRUE(RunUntil([&] { return !dart; }));
    EXPECT_TRUE(WasHeard("weapons/cannon"));
    EXPECT_TRUE(WasHeard("impacts/hit"));
    EXPECT_TRUE(WasHeard("impacts/explosion_small"));

    RunSeconds(1);
    const Ref<PickupBase> coin = FindObjectOfType<PickupBase>();
    ASSERT_TRUE(coin);
    ship->GetTransform().SetPosition(coin->GetPosition());
    ASSERT_TRUE(RunUntil([&] { return !coin; }));
    EXPECT_TRUE(WasHeard("pickups/coin"));
}

}  // namespace
