#pragma once

#include "platform/scripting.h"

/// Plays one of two pairs of clips in turn, picking from each pair by the side of the ship on which its object is:
/// first pair A, then pair B, and then nothing more.
class SideAwareAnimator : public Script {
public:
    // Its Animation needs these four clips.
    static constexpr const char* rightClipA = "SideRightA";
    static constexpr const char* leftClipA = "SideLeftA";
    static constexpr const char* rightClipB = "SideRightB";
    static constexpr const char* leftClipB = "SideLeftB";

    void Describe(Schema& schema) override;

    void PlaySideClip();

private:
    /// 1 plays pair A next, 2 pair B, 0 nothing.
    int step = 0;
};
