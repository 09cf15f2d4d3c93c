#pragma once

#include "platform/graphics/render_texture.h"
#include "platform/scene/script.h"

/// A script beside a camera that reworks its picture while enabled. Several run in the order of the components.
class ImageEffect : public Script {
public:
    /// Must fill `destination`, usually with Graphics::Blit; null is the screen.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
    /// True for an effect that only reads the picture and leaves its camera's target texture as it was drawn. Alone on
    /// a camera that draws all of such a target, it is then given that target itself as both `source` and
    /// `destination`, with no copy made.
    virtual bool LeavesTarget() const { return false; }
    /// Called once if the effect asked for it, the second time its camera draws while the effect is switched off, with
    /// small pictures: the moment to draw once through its materials, so that the frame in which it is first switched
    /// on does not wait for programs to be built. What it draws into `scratch` is dropped, and textures that it makes
    /// at the size of these pictures had better be let go of.
    virtual void WarmUp(RenderTexture& /*source*/, RenderTexture& /*scratch*/) {}
    /// False while the effect is switched on but still getting ready, as while it makes its textures over a few
    /// frames: its camera then draws as though it were off.
    virtual bool IsReady() const { return true; }
    /// True while the picture that the effect gave last is the one it would give again whatever its camera draws, as
    /// once it has settled on a scene that time no longer moves. As the camera's only effect it then spares the camera
    /// its scene and is asked for that picture alone.
    virtual bool IsPictureKept() const { return false; }
    /// Fills `destination` with the picture it gave last, as OnRenderImage would; null is the screen.
    virtual void RepeatPicture(RenderTexture* /*destination*/) {}

    /// Counts the frames drawn while switched off, and says when WarmUp is due. Not in a scene's first drawn frame:
    /// that one still holds what loading the scene took, and the memory of the warm-up would add to it.
    bool IsWarmUpDue() { return framesBeforeWarmUp >= 0 && framesBeforeWarmUp-- == 0; }

protected:
    /// From Awake, by an effect that may be switched on in the middle of play.
    void AskForWarmUp() { framesBeforeWarmUp = 1; }

private:
    int framesBeforeWarmUp = -1;
};
