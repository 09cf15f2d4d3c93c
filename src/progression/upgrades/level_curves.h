#pragma once

#include "platform/assets/asset.h"
#include "platform/scripting.h"

/// Anchor k stands at position k * GameConfig::levelsPerStep. Positions beyond either end give that end's anchor.
int InterpolateAnchors(const List<int>& anchors, int position);

/// A value that grows with an upgrade's level, given by one anchor for every GameConfig::levelsPerStep levels.
class LevelCurve {
public:
    void Describe(Schema& schema);

    /// For a kind that is not owned.
    int GetBaseValue() const { return baseValue; }
    /// Anchor k stands at level k * step - 1.
    int Interpolate(int level) const;
    int GetAnchor(int index) const { return anchors[index]; }

protected:
    int baseValue = 0;
    List<int> anchors;
};

/// Prices, in stars.
class LevelCurveAsset : public Asset, public LevelCurve {
public:
    void Describe(Schema& schema) override { LevelCurve::Describe(schema); }
    int GetValue(int level) const { return level < 0 ? baseValue : Interpolate(level); }
};

/// Waits, in seconds.
class DurationCurveAsset : public Asset, public LevelCurve {
public:
    void Describe(Schema& schema) override { LevelCurve::Describe(schema); }
    int GetValue(int level) const { return Interpolate(level); }
};

class LevelCurveComponent : public Script, public LevelCurve {
public:
    void Describe(Schema& schema) override { LevelCurve::Describe(schema); }
    int GetValue(int level) const { return Interpolate(level); }
};

class IntListAsset : public Asset {
public:
    void Describe(Schema& schema) override { schema.Field("values", values).Required(); }
    int GetAt(int index) const { return values[index]; }

private:
    List<int> values;
};
