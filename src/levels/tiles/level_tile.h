#pragma once

#include "foundation/play_mode.h"
#include "platform/scripting.h"

class ColorHolder;
class TouchButton;
class UiManager;

/// One level on the map, with what the player has achieved in it. A mission is a row, and a difficulty a column.
/// A tile is "open" while it is selected, and "highlighted" from earning its unlock until that has been presented.
/// Content gives only its object; the parts below that are found by name, as in prefabs/screens/map/tile.yaml.
class LevelTile {
public:
    static constexpr int missionCount = 4;
    static constexpr int medalCount = 3;

    /// One state of a tile: an object with the children "Closed", "Open" and "Pressed".
    struct Look {
        void SetActive(bool active) const;
        void SetOpen(bool isOpen) const;
        void ShowPressed() const { ShowOnly(pressed); }
        void ShowOnly(Ref<GameObject> shown) const;

        Ref<GameObject> frame;
        Ref<GameObject> closed, open, pressed;
    };

    virtual ~LevelTile() = default;
    virtual void Describe(Schema& schema);
    virtual void Init(int level, UiManager& owner, PlayMode mode);

    int GetLevelIndex() const { return level - 1; }
    Vector3 GetLocalPosition() const { return root->GetLocalPosition(); }
    /// The missions that unlock the tile.
    virtual int GetTileValue() const { return 0; }

    bool IsCompleted() const { return completed; }
    bool IsUnlocked() const { return unlocked; }
    virtual void SetUnlocked(bool value) { unlocked = value; }
    /// Whether Play may start the tile's level now, which costs energy.
    virtual bool IsPlayable() const { return unlocked; }
    bool IsOpen() const { return open; }
    virtual void SetOpen(bool value) { open = value; }
    /// The look of a pressed tile, and the way back from it.
    virtual void ApplyOpenLook() {}
    virtual void ApplyBaseLook() { SetOpen(open); }

    bool IsHighlighted() const { return highlighted; }
    virtual void Highlight() { highlighted = true; }
    /// `onEnded` is called when the effect, if the kind shows one, is over.
    virtual void PresentUnlock(Ref<GameObject> effect, std::function<void()> onEnded);
    void ClearHighlight();

    /// Whether the tile wears the marker of a newly opened level. It is saved.
    bool GetModeFlag() const { return modeFlag; }
    void SetModeFlag(bool value);
    void PlaceMarker(Ref<GameObject> prefab);
    bool IsMarkerActive() const { return marker && marker->IsActiveSelf(); }
    void HideMarker();

    /// Blinks the child "Blink" of the locked look.
    Routine BlinkBlinkTarget(float delay);
    void ShowBlinkTarget();

    bool IsMissionDone(int row, int column) const { return missionGrid.at(row).at(column) > 0; }
    /// Done, and not yet revealed to the player.
    bool IsMissionNew(int row, int column) const { return missionGrid.at(row).at(column) == 2; }
    bool IsMissionColumnComplete(int column) const { return CountDone(column) == missionCount; }
    int CountDone(int column) const;
    bool HasNewInColumn(int column) const;
    /// The score multiplier: 1 to 5 in the first column, up to 16 to 20 in the last.
    int GetMissionNumber(int column) const;
    virtual void MarkMissionSeen(int row, int column);

    /// The medal of a column opens the next difficulty.
    bool HasMedal(int column) const;
    bool HasMedal1() const { return IsMissionColumnComplete(0); }
    bool HasMedal2() const { return IsMissionColumnComplete(1); }
    /// Only once the campaign is finished.
    bool HasMedal3() const;
    bool IsMedalShown(int column) const { return medalShown.at(column); }
    /// Saves that the player has seen what the column's medal opens.
    void SetMedalShown(int column, bool shown);
    virtual void ShowMedals() {}

    int level = 1;
    /// 0 is not done, 1 done and 2 newly done.
    std::array<std::array<int, 4>, missionCount> missionGrid{};

protected:
    /// Of all the kind's looks, leaves only one on, open or closed as the tile is.
    void ShowLook(const Look& shown, std::initializer_list<const Look*> all) const;
    Ref<GameObject> FindPart(const std::string& path) const;
    Look FindLook(const std::string& name) const;
    /// Colours the part "Face".
    void PaintFaceWith(const ColorHolder& color) const;
    void FollowButton();
    void SetParticlesPlaying(bool play) const;
    void PlaceHighlight(Ref<GameObject> prefab, std::function<void()> onEnded);

    /// Has the button, the looks "Locked" and "Unlocked", and perhaps "Particles" that play while the tile is open.
    Ref<Transform> root;

    Ref<TouchButton> button;
    Ref<GameObject> particlesRoot;
    Look lockedLook, unlockedLook;

    Ref<UiManager> owner;
    PlayMode mode = PlayMode::Campaign;
    bool completed = false;
    bool unlocked = false;
    bool highlighted = false;
    bool open = false;
    std::array<bool, medalCount> medalShown{};

private:
    Ref<GameObject> Place(Ref<GameObject> prefab) const;
    Ref<GameObject> GetBlinkTarget() const;

    bool modeFlag = false;
    Ref<GameObject> marker, highlight;
};
