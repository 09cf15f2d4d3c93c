#pragma once

#include "platform/scripting.h"

/// What a class of device can afford. Components read it when they wake or start.
struct QualityPreset {
    void Describe(Schema& schema);

    /// From 0, the weakest handheld's, to 4, a desktop's; 5 is a desktop's whose picture is drawn on the CPU. Up to 1,
    /// explosions are the cheap kind.
    int id = 0;
    int qualityLevel = 0;
    /// Impulses from explosions, spinning scenery and whatever has a QualityGate.
    bool optionalEffects = true;
    /// Also decides whether the optional objects of a scene stay.
    bool projectedShadows = true;
    int shadowTextureSize = 256;
    bool pooledEffects = true;
    /// Marked scenery stays out of the combined meshes.
    bool excludeMarkedMeshes = true;
    bool decorations = true;
    /// Scores are drawn with particles rather than with text meshes.
    bool particleLabels = true;
    /// The lighter sea of a slower device: fewer texture reads in each pixel, and no refraction where a sea can do
    /// without it.
    static constexpr int lightWaterLevel = 1;

    /// 0 hides the water.
    int waterLevel = 2;
    int waterTextureSize = 512;
    int maximumLod = 1000;
    /// How many of the largest mip levels to skip.
    int textureLimit = 0;
    /// For the textures that a MipBiasController lists.
    float mipMapBias = 0;
    /// Replaces the explosion of every unit.
    Ref<GameObject> explosionOverride;
    bool debrisOff = false;
    /// Of soft particles that overlap many deep, such as mist, the share drawn; ThinnedParticles says which.
    float softParticleShare = 1;
    /// The handhelds that get this preset.
    List<int> deviceGenerations;
    /// The graphics devices that get this preset: texts of which one is in the device's name, in lower case.
    List<std::string> deviceNames;
};
