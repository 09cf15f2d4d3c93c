#pragma once

#include "levels/tiles/level_tile.h"

/// The tile of the timed events, for a player who has come far enough, is signed in and has friends to compete with.
class StageSelectPanel : public LevelTile {
public:
    static bool HasEnoughFriends();

    void Describe(Schema& schema) override;
    void Init(int level, UiManager& owner, PlayMode mode) override;

    /// Decides afresh whether the tile is there and unlocked, and whether an event is running.
    void UpdateBadge();
    bool IsEventOpen() const { return eventOpen; }
    bool CanEnterEvent() const;
    /// Between events the tile shows the wait for the next one, and there is nothing to play.
    bool IsPlayable() const override { return CanEnterEvent(); }

    void SetOpen(bool value) override;
    void ApplyOpenLook() override { GetLook().ShowPressed(); }

private:
    void Refresh();
    const Look& GetLook() const;
    /// What a tile that the player can see still needs, in words, in place of its name.
    void ShowNeeds() const;
    void FollowSignIn();

    /// The tile appears once more stages than this are unlocked.
    int hiddenUpToStages = 998;
    Shared<ColorHolder> lockedColor, unlockedColor, eventColor;

    /// Unlocked, between events.
    Look waitingLook;
    bool eventOpen = false;
};
