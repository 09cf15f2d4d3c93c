/*
 * Ties each field of a preset to the key of the same name in the content, so a new field needs a
 * line here to be read.
 */
#include "foundation/display/quality_preset.h"

void QualityPreset::Describe(Schema& schema) {
    schema.Field("id", id);
    schema.Field("qualityLevel", qualityLevel);
    schema.Field("optionalEffects", optionalEffects);
    schema.Field("projectedShadows", projectedShadows);
    schema.Field("shadowTextureSize", shadowTextureSize);
    schema.Field("pooledEffects", pooledEffects);
    schema.Field("excludeMarkedMeshes", excludeMarkedMeshes);
    schema.Field("decorations", decorations);
    schema.Field("particleLabels", particleLabels);
    schema.Field("waterLevel", waterLevel);
    schema.Field("waterTextureSize", waterTextureSize);
    schema.Field("maximumLod", maximumLod);
    schema.Field("textureLimit", textureLimit);
    schema.Field("mipMapBias", mipMapBias);
    schema.Field("explosionOverride", explosionOverride);
    schema.Field("debrisOff", debrisOff);
    schema.Field("softParticleShare", softParticleShare);
    schema.Field("deviceGenerations", deviceGenerations);
    // Write these in lower case: QualityManager lowers the device's name before searching it, so a
    // capital letter here would never match.
    schema.Field("deviceNames", deviceNames);
}
