/*
 * Connects scene objects to the shared SequencePlayer: cutscenes start with an object, on
 * enabling, or by camera depth, and their voices are loaded ahead. The player's Instance must
 * exist before these components call it.
 */
#include "levels/sequences/sequence_triggers.h"

#include "levels/level_manager.h"
#include "levels/sequences/sequence_player.h"
#include "platform/graphics/gizmos.h"
#include "screens/shop/power_up_shop_screen.h"
#include "world/game_camera.h"

VELTRANE_COMPONENT(SequenceStarter);
VELTRANE_COMPONENT(SequenceSwitch);
VELTRANE_COMPONENT(SequenceDistanceTrigger);
VELTRANE_COMPONENT(SequencePreloader);

void SequenceStarter::Start() { SequencePlayer::Instance->PlaySequence(sequence); }

void SequenceSwitch::Update() {
    // Disabling comes first, so each enabling acts once.
    SetEnabled(false);
    // A negative index stands for no cutscene.
    if (sequence.index < 0) return SequencePlayer::Instance->Skip();
    SequencePlayer::Instance->PlaySequence(sequence);
}

void SequenceDistanceEntry::Describe(Schema& schema) {
    SequenceRef::Describe(schema);
    schema.Field("depth", depth);
}

void SequenceDistanceTrigger::Update() {
    // Also ends the work at once when the list is empty.
    if (!entries.HasIndex(usedCount)) return SetEnabled(false);
    if (GameCamera::GetCameraPositionStatic().z < entries[usedCount].depth) return;
    // Counts the entry before playing it. If the camera passes two depths in one frame, the second
    // follows at the next update.
    SequencePlayer::Instance->PlaySequence(entries[usedCount++]);
}

void SequenceDistanceTrigger::OnDrawGizmos() {
    Gizmos::color = Color(0.4f, 0.7f, 1);
    for (const SequenceDistanceEntry& entry : entries) {
        const Vector3 left(-5, 0, entry.depth);
        const Vector3 right(5, 0, entry.depth);
        Gizmos::DrawLine(left, right);
        Gizmos::DrawWireSphere(left, 1);
        Gizmos::DrawWireSphere(right, 1);
    }
}

void SequencePreloader::OnEnable() {
    PowerUpShopScreen::OnOpened.AddWhileEnabled(this, &SequencePreloader::Preload);
    LevelManager::OnLevelCompleted.AddWhileEnabled(this, &SequencePreloader::Preload);
}

void SequencePreloader::Preload() { SequencePlayer::Instance->PreloadAll(indices); }
