/*
 * Runs a timer over three nested counters: the cell in the clip, the plays of the clip and the
 * clip in the list. Update waits until the current cell is due, lets Advance move the counters,
 * then looks up the new cell and shows it through ApplyFrame, which a subclass can replace.
 */
#include "effects/animation/sprite_sheet_animation.h"

#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(SpriteSheetAnimation);

namespace {

int DrawLoops(const SpriteSheetClip& clip) { return Random::Range(clip.loopsMin, clip.loopsMax); }

}  // namespace

void SpriteSheetClip::Describe(Schema& schema) {
    schema.Field("name", name);
    schema.Field("frames", frames);
    schema.Field("loopsMin", loopsMin);
    schema.Field("loopsMax", loopsMax);
    schema.Field("frameTime", frameTime);
}

void SpriteSheetAnimation::Describe(Schema& schema) {
    schema.Field("columns", columns);
    schema.Field("rows", rows);
    schema.Field("playing", playing);
    schema.Field("endMode", endMode);
    schema.Field("clips", clips);
}

void SpriteSheetAnimation::Init() {
    if (!HasFrames()) return Disable();
    cellWidth = 1 / static_cast<float>(columns);
    cellHeight = 1 / static_cast<float>(rows);
    nextFrameTime = Time::GetPreciseTime() + clips[clipIndex].frameTime;
    frame = clips[clipIndex].frames[0];
    for (SpriteSheetClip& clip : clips) {
        // One empty clip rules out the whole list, because Update indexes the clip that Advance
        // moves to without checking it again.
        if (clip.frames.empty()) return Disable();
        clip.loopsLeft = DrawLoops(clip);
    }
    ApplyFrame();
}

void SpriteSheetAnimation::Restart(bool play) {
    playing = play;
    frameInClip = clipIndex = loopsDone = 0;
    nextFrameTime = Time::GetPreciseTime() + clips[0].frameTime;
    frame = clips[0].frames[0];
}

void SpriteSheetAnimation::ApplyFrame() {
    const int column = frame % columns;
    // With 4 columns and 2 rows, cell 6 is column 2 of row 1, at offset (0.5, 0.5). Numbers past
    // the last cell wrap to the first row.
    const int row = frame / columns % rows;
    GetComponent<Renderer>()->GetMaterial()->SetMainTextureOffset(
        {cellWidth * static_cast<float>(column), cellHeight * static_cast<float>(row)});
}

void SpriteSheetAnimation::Update() {
    if (!playing || !HasFrames() || Time::GetPreciseTime() <= nextFrameTime) return;
    Advance();
    const SpriteSheetClip& clip = clips[clipIndex];
    frame = clip.frames[frameInClip];
    // From now, not from when the cell was due: a long frame delays the rest.
    nextFrameTime = Time::GetPreciseTime() + clip.frameTime;
    ApplyFrame();
}

void SpriteSheetAnimation::Advance() {
    SpriteSheetClip& clip = clips[clipIndex];
    if (loopsDone < clip.loopsLeft) {
        // With three cells and loopsLeft at 1, the first step goes to index 1, the second to index
        // 2, where loopsDone becomes 1, and the third leaves the clip.
        if (++frameInClip >= clip.frames.Count() - 1) ++loopsDone;
        frameInClip %= clip.frames.Count();
        return;
    }
    loopsDone = 0;
    clip.loopsLeft = DrawLoops(clip);
    frameInClip = 0;
    if (++clipIndex < clips.Count()) return;
    // The index is now one past the last clip, so each mode has to bring it back into range before
    // Update uses it.
    switch (endMode) {
        // The rest of Update still shows the first cell, which then stays until playing is set
        // again.
        case EndMode::Stop: Restart(false); break;
        case EndMode::HoldLast:
            clipIndex = clips.Count() - 1;
            frameInClip = clips[clipIndex].frames.Count() - 1;
            SetEnabled(false);
            break;
        case EndMode::Loop:
            clipIndex = 0;
            clips[0].loopsLeft = DrawLoops(clips[0]);
            break;
    }
}

bool SpriteSheetAnimation::HasFrames() const { return clips.HasIndex(clipIndex) && !clips[clipIndex].frames.empty(); }

void SpriteSheetAnimation::Disable() {
    Debug::LogWarning("{} has a sprite clip without frames", GetGameObject().GetName());
    SetEnabled(false);
}
