#pragma once

#include "foundation/play_mode.h"
#include "platform/scripting.h"
#include "progression/drop_weights.h"

class Texture;

/// Whether an item may drop in one level, for each difficulty.
using LevelAvailability = std::array<bool, 4>;

/// What never changes about one kind of item. The player's count and time left are in its ItemEntry.
class ItemBase : public Script {
public:
    void Describe(Schema& schema) override;

    virtual bool IsMaxed() const { return GetSavedCount() >= maxCount; }
    virtual int GetSavedCount() const;
    virtual bool IsTimed() const { return false; }
    /// Seconds that one grant of a timed item lasts.
    virtual float GetDuration() const { return 0; }
    virtual bool CanDrop(PlayMode mode, int difficulty, int level) const;
    virtual bool IsAllowedAt(int level, int difficulty) const;
    virtual void HandleGranted() {}
    virtual void HandleExpired() {}
    /// The strength of one unit.
    virtual float GetValue() const { return value; }
    /// Whether the item may still be dropped or offered.
    virtual bool IsAvailable() const { return !IsMaxed(); }

    float GetWeight(int difficulty) const { return weights.Get(difficulty); }
    /// The weight is at most `limit`.
    bool IsWithinWeight(int difficulty, float limit) const;

    const std::string& GetKey() const { return key; }
    int GetLabelNumber() const { return labelNumber; }
    /// The number on the item's card. Timed items are numbered from 1 again.
    int GetShownNumber() const;
    int GetMaxCount() const { return maxCount; }
    const std::string& GetNameKey() const { return nameKey; }
    /// The localisation key of the description.
    const std::string& GetTextKey() const { return textKey; }
    void ResetTextKey() { textKey = nameKey; }
    void RefreshTextKey();

    /// The picture's column in its texture.
    int GetIconColumn() const { return iconColumn; }
    /// From 1, into the item store's icons.
    int GetIconIndex() const { return iconIndex; }
    bool HasSpecialLook() const { return specialLook; }
    /// The picture named like the key, when the asset path is a folder. Null when there is none.
    Shared<Texture> FindAsset() const;
    /// The picture at the asset path.
    Shared<Texture> LoadAsset() const;

protected:
    void Awake() override { RefreshTextKey(); }

    bool WasNeverGranted() const { return GetSavedCount() == 0; }

    /// Each kind of item sets its usual value, and content may change it.
    float value = 0;

private:
    std::string key;
    int labelNumber = 0;
    int maxCount = 2;
    std::string nameKey;
    std::string textKey;
    DropWeights weights;
    std::string assetPath;
    int iconColumn = 0;
    int iconIndex = 0;
    bool specialLook = false;
    /// Level 1 first. The item does not drop in levels beyond the list.
    List<LevelAvailability> levelAvailability;
};

/// Gives the item class `Self` an event of its own.
template <class Self, class Base = ItemBase>
class AnnouncedItem : public Base {
public:
    static inline Event<> OnGranted;

    void HandleGranted() override { OnGranted.Raise(); }
};
