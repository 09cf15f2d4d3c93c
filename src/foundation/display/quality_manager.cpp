/*
 * Picks one preset from the scene's list and writes it into the engine's global settings. Awake
 * first applies the start preset, then SelectPresetForDevice looks for a better match by device
 * generation or graphics device name and applies that through the same ApplyPreset. The chosen
 * preset is held in a static that other components read, and OnQualityChanged tells them when it
 * has been replaced.
 */
#include "foundation/display/quality_manager.h"

#include "foundation/display/screen_resolution.h"
#include "platform/graphics/quality_settings.h"
#include "platform/graphics/shader.h"
#include "platform/services/application.h"

VELTRANE_COMPONENT(QualityManager);

namespace {

/// The water's shaders leave out their costliest reads under this keyword, which a water level of 1 sets.
constexpr std::string_view lightWaterKeyword = "LIGHT_WATER";

/// Two generations of tablet have more pixels than their chips can fill.
float GetRenderScaleFor(int generation) {
    constexpr int firstSharpTablet = 12;
    constexpr int secondSharpTablet = 16;
    switch (generation) {
        case firstSharpTablet: return 0.7f;
        case secondSharpTablet: return 0.8f;
        default: return 1;
    }
}

}  // namespace

int QualityManager::GetGpuTier() {
    constexpr std::array chipsFromWeakest = {"535", "543", "554", "a7"};
    const std::string device = Text::ToLower(SystemInfo::GetGraphicsDeviceName());
    // Tries the strongest chip first: "sgx 543" fails on "a7" and "554", then matches at tier 2.
    // With no match the count runs down to 0.
    int tier = chipsFromWeakest.size();
    while (tier > 0 && !Text::Contains(device, chipsFromWeakest[tier - 1])) --tier;
    return tier;
}

void QualityManager::Describe(Schema& schema) {
    schema.Field("presets", presets).Required();
    schema.Field("startPresetId", startPresetId);
    schema.Field("ownedObjects", ownedObjects);
}

void QualityManager::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    DontDestroyOnLoad(GetGameObject());
    for (const QualityPreset& preset : presets) {
        // FindPreset returns the first preset with an id, so another address means a later
        // duplicate. The loop must go by reference for this comparison to work.
        if (FindPreset(preset.id) != &preset) Debug::Log("Ignoring a second quality preset with id {}", preset.id);
    }
    // Forced, because the static preset may already have this id from an earlier manager.
    ApplyPreset(startPresetId, true);
    SelectPresetForDevice();
}

void QualityManager::OnDestroy() {
    if (IsRegistered()) {
        for (const Ref<GameObject>& object : std::exchange(ownedObjects, {})) DestroyImmediate(object);
    }
    SingletonBehaviour::OnDestroy();
}

void QualityManager::SelectPresetForDevice() {
    const int generation = SystemInfo::GetDeviceGeneration();
    const std::string device = Text::ToLower(SystemInfo::GetGraphicsDeviceName());
    const auto isNamed = [&](const std::string& name) { return !name.empty() && Text::Contains(device, name); };
    int id = bestPresetId;
    for (const QualityPreset& preset : presets) {
        // The search goes on after a match, so the last matching preset in the list wins.
        if (preset.deviceGenerations.Contains(generation) || std::ranges::any_of(preset.deviceNames, isNamed)) {
            id = preset.id;
        }
    }
    ScreenResolution::SetRenderScale(GetRenderScaleFor(generation));
    ApplyPresetById(id);
}

void QualityManager::ApplyPreset(int id, bool reapply) {
    if (current && current->id == id && !reapply) return;
    // If the start preset is missing too, the settings and the current preset stay as they were.
    const QualityPreset* preset = FindPreset(id) ? FindPreset(id) : FindPreset(startPresetId);
    if (!preset) return Debug::LogError("There is no quality preset {} to start with", startPresetId);
    // A copy, so that readers do not depend on the manager's list staying alive.
    current = *preset;

    Application::SetTargetFrameRate(GetTargetFrameRate());
    QualitySettings::vSyncCount = 0;
    QualitySettings::SetQualityLevel(preset->qualityLevel);
    QualitySettings::anisotropicFiltering = false;
    QualitySettings::masterTextureLimit = preset->textureLimit;
    Shader::globalMaximumLOD = preset->maximumLod;
    if (preset->waterLevel == QualityPreset::lightWaterLevel) {
        Shader::EnableKeyword(lightWaterKeyword);
    } else {
        // The keyword is global and must be cleared when a preset with another water level follows
        // a light one.
        Shader::DisableKeyword(lightWaterKeyword);
    }
    OnQualityChanged.Raise();
}

const QualityPreset* QualityManager::FindPreset(int id) const {
    const auto found = std::ranges::find(presets, id, &QualityPreset::id);
    return found == presets.end() ? nullptr : &*found;
}
