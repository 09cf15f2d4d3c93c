/*
 * Shows the lines of a cutscene: the panel's place, the portrait, the typed caption, the panel's
 * animation and particles, and the voice with its optional echo. The current line decides texts,
 * pictures and layout, so the methods that read it need one to be set. PrepareCaption splits the
 * text and sets the pace, and TypeCaption then reveals it as time passes. The voice source leads,
 * and the echo is started, stopped and kept in step with it.
 */
#include "foundation/display/screen_resolution.h"
#include "foundation/localization/localization.h"
#include "foundation/names.h"
#include "levels/sequences/sequence_player.h"
#include "platform/animation/animator.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/screen.h"
#include "platform/particles/particle_system.h"
#include "platform/text/text_mesh.h"
#include "ui/menu_camera.h"
#include "ui/screen_base.h"
#include "ui/screen_manager.h"

namespace {

/// The share of a caption's time in which it is typed.
constexpr float typingShare = 2.0f / 3;
/// The control that a cutscene may hide, by its place among the HUD's.
constexpr int hiddenHudControl = 1;

}  // namespace

void SequencePlayer::PlacePanel() {
    const Camera& camera = captionCamera ? *captionCamera : *MenuCamera::GetInstance().camera;
    // The 1 leaves the anchor's z unscaled, and ScreenToWorldPoint takes that z as the distance
    // from the camera.
    const Vector3 screen(static_cast<float>(ScreenResolution::GetWidth()), static_cast<float>(Screen::GetHeight()), 1);
    GetTransform().SetPosition(camera.ScreenToWorldPoint(Vector3::Scale(screen, GetPanel().anchor)));
}

void SequencePlayer::ShowPortrait() {
    if (!portraitRenderer) return;
    const bool isEnemy = current->layout == CaptionLayout::Enemy;
    const std::string path = isEnemy ? Text::Format("portraits/enemy{}", current->portraitIndex) : "portraits/ally";
    Material& material = *portraitRenderer->GetMaterial();
    // Fetched before the new texture replaces it, so that it can be unloaded once the material no
    // longer shows it.
    const Shared<Texture> previous = material.GetMainTexture();
    material.SetMainTexture(Resources::Load<Texture>(path));
    if (isEnemy && current->unloadPreviousPortrait && previous) Resources::UnloadAsset(previous);
}

void SequencePlayer::PrepareCaption() {
    const std::string text = Localization::Get(current->GetCaptionKey());
    captionChars = Text::ToCharacters(text);
    shownChars = 0;
    // Six seconds and 40 characters give 6 * 2/3 / 40 = 0.1 seconds each. The minimum of 1 keeps
    // an empty caption from dividing by zero.
    charInterval =
        current->GetDuration() * typingShare / static_cast<float>(std::max<std::size_t>(captionChars.size(), 1));

    TextMesh& caption = *GetPanel().caption;
    if (current->layout == CaptionLayout::Enemy) {
        // The bounds follow the text on show, so the full caption is set just to measure its
        // width, then cleared below for typing.
        caption.SetText(text);
        caption.GetTransform().SetLocalPosition(captionOffset - Vector3::right * caption.GetBounds().GetSize().x);
    }
    caption.SetText("");
}

void SequencePlayer::TypeCaption(float seconds) {
    charTimer -= seconds;
    // At most one character appears per call. After a long frame the timer stays below zero, and
    // the next calls catch up.
    if (charTimer > 0 || shownChars == captionChars.size()) return;
    // The overshoot counts towards the next character, or a long caption would not be complete in time.
    charTimer += charInterval;
    GetPanel().caption->SetText(Text::FromCharacters(std::u32string_view(captionChars).substr(0, ++shownChars)));
}

void SequencePlayer::PlayPanelState(const std::string& movement) {
    // A layout other than Ally plays the Enemy state.
    animator->Play(movement + (current->layout == CaptionLayout::Ally ? "Ally" : "Enemy"));
}

void SequencePlayer::SetStreaming(bool on) {
    if (GetPanel().streamParticles) GetPanel().streamParticles->emissionEnabled = on;
}

void SequencePlayer::KeepParticlesInRealTime() {
    for (const CaptionPanel& panel : panels) {
        for (const Ref<ParticleSystem>& particles : {panel.streamParticles, panel.burstParticles}) {
            // Cancels the time scale: at 0.5 the particles play at 2.
            if (particles) particles->playbackSpeed = 1 / Time::GetTimeScale();
        }
    }
}

void SequencePlayer::ShowHudElement(bool shown) const {
    // A level may run without a screen manager or HUD, and then there is nothing to switch.
    const Ref<ScreenBase> hud =
        ScreenManager::Exists() ? ScreenManager::GetInstance().GetScreen(ScreenNames::hud) : nullptr;
    if (hud && hud->GetControls().HasIndex(hiddenHudControl))
        hud->GetControls()[hiddenHudControl]->GetGameObject().SetActive(shown);
}

List<Ref<AudioSource>> SequencePlayer::GetVoices() const {
    List<Ref<AudioSource>> voices{voiceSource};
    if (echoSource) voices.push_back(echoSource);
    return voices;
}

void SequencePlayer::PlayVoice(float fromSeconds) {
    if (!voiceSource->GetClip()) return;
    for (const Ref<AudioSource>& voice : GetVoices()) {
        voice->Play();
        voice->SetTime(fromSeconds);
    }
}

void SequencePlayer::StopVoice() {
    // A stopped voice must not keep a position to resume from.
    pausedVoiceTime.reset();
    for (const Ref<AudioSource>& voice : GetVoices()) voice->Stop();
}

void SequencePlayer::SyncEcho() {
    if (!echoSource || !voiceSource->IsPlaying()) return;
    const int position = voiceSource->GetTimeSamples();
    // Seeks only on a difference, so an echo in step plays on undisturbed.
    if (echoSource->GetTimeSamples() != position) echoSource->SetTimeSamples(position);
}
