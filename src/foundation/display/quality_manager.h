#pragma once

#include "foundation/display/quality_preset.h"
#include "foundation/singleton_behaviour.h"

/// Chooses the graphics preset for the device, once, before anything that reads it wakes.
class QualityManager : public SingletonBehaviour<QualityManager> {
public:
    static constexpr int executionOrder = -190;
    /// For desktops and every other device that no preset lists.
    static constexpr int bestPresetId = 4;

    // The same on every device.
    static constexpr bool deathEffectsEnabled = true;
    static constexpr bool parentSceneryToSections = false;
    static constexpr bool switchScenerySections = true;
    static constexpr bool hideAllScenery = false;

    static inline Event<> OnQualityChanged;

    /// Null until a manager has woken, which readers take as "everything on".
    static const QualityPreset* GetCurrentPreset() { return current ? &*current : nullptr; }
    static int GetCurrentPresetId() { return current ? current->id : 0; }
    static constexpr int GetTargetFrameRate() { return 60; }
    /// 1 to 4 for the known handheld chips, from the weakest; otherwise 0.
    static int GetGpuTier();
    static constexpr int GetTierValue() { return 0; }

    void Describe(Schema& schema) override;

    /// An unknown id gives the start preset.
    void ApplyPreset(int id, bool reapply);
    void ApplyPresetById(int id) { ApplyPreset(id, false); }
    void SelectPresetForDevice();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const QualityPreset* FindPreset(int id) const;

    static inline std::optional<QualityPreset> current;

    List<QualityPreset> presets;
    int startPresetId = 3;
    /// Destroyed with the manager.
    List<Ref<GameObject>> ownedObjects;
};
