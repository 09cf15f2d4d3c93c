#pragma once

/// The ear of the game. Sounds have no place in the world: each is heard as loud wherever its source is.
class AudioListener {
public:
    /// Scales every sound; 0 to 1.
    static float GetVolume() { return volume; }
    static void SetVolume(float value) { volume = value > 0 ? (value < 1 ? value : 1) : 0; }

private:
    static inline float volume = 1;
};
