#pragma once

#include "platform/scripting.h"

/// One run of cells of a sprite sheet, played a random number of times in a row.
struct SpriteSheetClip {
    void Describe(Schema& schema);

    /// A label only.
    std::string name;
    /// Cell numbers in playing order. Cell 0 is at the bottom left, and numbers run along the rows.
    List<int> frames;
    /// The number of plays is drawn from loopsMin up to, but without, loopsMax; equal bounds give loopsMin.
    int loopsMin = 1;
    int loopsMax = 1;
    /// Seconds each cell is shown.
    float frameTime = 0.1f;
    /// Drawn again each time the clip is left, for its next turn.
    int loopsLeft = 1;
};

/// Flips through the cells of a texture laid out as a grid, by moving the texture offset of its renderer's material.
/// The material's tiling, one cell's size, is part of the material.
class SpriteSheetAnimation : public Script {
public:
    enum class EndMode { Stop = 0, HoldLast = 1, Loop = 2 };

    void Describe(Schema& schema) override;

    /// Checks the clips and shows the first cell. An empty clip list, or a clip without cells, switches it off.
    void Init();
    /// Back to the first cell of the first clip, which is not shown until the next step.
    void Restart(bool play);
    void Resume() { playing = true; }
    /// Shows the current cell.
    virtual void ApplyFrame();

    int GetFrame() const { return frame; }
    /// RandomFrameInterval writes the first clip's frame time before the first step.
    List<SpriteSheetClip>& GetClips() { return clips; }
    const List<SpriteSheetClip>& GetClips() const { return clips; }

protected:
    void Start() override { Init(); }
    void Update() override;

    int columns = 1;
    int rows = 1;
    bool playing = true;
    EndMode endMode = EndMode::Loop;
    List<SpriteSheetClip> clips;

    int frame = 0;
    int frameInClip = 0;
    int clipIndex = 0;
    /// Counted on reaching a clip's last cell and again on wrapping past it.
    int loopsDone = 0;
    /// In Time::GetTime seconds.
    double nextFrameTime = 1;
    float cellWidth = 1;
    float cellHeight = 1;

private:
    void Advance();
    bool HasFrames() const;
    void Disable();
};
