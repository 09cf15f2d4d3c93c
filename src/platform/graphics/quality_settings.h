#pragma once

/// What the game asks of the picture. A back end follows as much of it as it can.
class QualitySettings {
public:
    static int GetQualityLevel() { return qualityLevel; }
    static void SetQualityLevel(int level) { qualityLevel = level; }

    /// The desktop window shows each picture on a refresh of the display whatever this says, so that none tears, and
    /// its own pacer holds the game at sixty steps and at most sixty pictures a second, which is what 0 asks for.
    static inline int vSyncCount = 1;
    /// No back end filters anisotropically, which is what the presets ask for.
    static inline bool anisotropicFiltering = false;
    /// How many of the largest mip levels to skip.
    static inline int masterTextureLimit = 0;

private:
    static inline int qualityLevel = 0;
};
