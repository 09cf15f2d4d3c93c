#pragma once

/// What the game asks of the picture. A back end follows as much of it as it can.
class QualitySettings {
public:
    static int GetQualityLevel() { return qualityLevel; }
    static void SetQualityLevel(int level) { qualityLevel = level; }

    static inline int vSyncCount = 1;
    static inline bool anisotropicFiltering = false;
    /// How many of the largest mip levels to skip.
    static inline int masterTextureLimit = 0;

private:
    static inline int qualityLevel = 0;
};
