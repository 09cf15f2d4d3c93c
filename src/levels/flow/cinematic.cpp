/*
 * Bundles the switches for curtain, music, cameras and ship that the level's opening and closing
 * flows share. SetLevelShown needs a GameCamera; the music player, menu camera, ship and item
 * store may be absent.
 */
#include "levels/flow/cinematic.h"

#include "effects/audio/sound_stop_group.h"
#include "effects/music/event_music_player.h"
#include "platform/graphics/screen.h"
#include "progression/items/item_store.h"
#include "ship/player_ship_base.h"
#include "ui/menu_camera.h"
#include "ui/screen_curtain.h"
#include "world/game_camera.h"

void Cinematic::FadeOut(float seconds) {
    // This outlasts the fade; LevelIntroFlow::Finish returns it to the system setting.
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    Time::SetTimeScale(1);
    ScreenCurtain::GetInstance().SetDuration(seconds);
    ScreenCurtain::GetInstance().Show(true);
    if (EventMusicPlayer::Exists()) EventMusicPlayer::GetInstance().FadeOut(seconds);
}

void Cinematic::SetLevelShown(bool shown) {
    SetAwardIconShown(shown);
    if (MenuCamera::Exists()) MenuCamera::GetInstance().SetLinkedObjectActive(shown);
    GameCamera::Instance->SetCameraEnabled(shown, true, !shown);
    if (PlayerShipBase::mainShip) PlayerShipBase::mainShip->GetGameObject().SetActive(shown);
}

void Cinematic::SetAwardIconShown(bool shown) {
    if (ItemStore::Exists()) ItemStore::GetInstance().SetAwardIconActive(shown);
}

void Cinematic::StopSounds(Ref<GameObject> scene, float seconds) {
    // A null scene is allowed and stops nothing, so the flows can pass a panel that was not
    // assigned.
    const Ref<SoundStopGroup> sounds = scene ? scene->GetComponent<SoundStopGroup>() : nullptr;
    if (sounds) sounds->StopAll(seconds);
}
