#pragma once

#include "ui/missions/saved_state_widget.h"

class UnitBase;

/// A mission that is decided once, by whichever end of the run comes first: won or lost.
class LevelGoal : public SavedStateWidget {
public:
    void Init(const std::string& key) override;
    void Complete() override;

protected:
    virtual void Listen() {}
    virtual void StopListening() {}
    virtual bool IsMet(bool isWon) const = 0;

private:
    void Decide(bool isWon);
};

/// A goal of reaching a share of something in the level. Its label takes the percentage.
class ShareGoal : public LevelGoal {
public:
    void Describe(Schema& schema) override;
    std::string GetLabel() const override;

protected:
    /// False where there is nothing to be had.
    bool Reaches(int count, int total) const;

private:
    int threshold = 90;
};

class CoinShareGoal : public ShareGoal {
protected:
    bool IsMet(bool isWon) const override;
};

/// Achieving it in the campaign is the moment to ask for a review.
class KillShareGoal : public ShareGoal {
public:
    void Complete() override;

protected:
    bool IsMet(bool isWon) const override;
};

class AllWavesGoal : public LevelGoal {
protected:
    bool IsMet(bool isWon) const override;
};

/// Destroy nothing but path units: their parts and escorts may fall on the way.
class PathUnitsOnlyGoal : public LevelGoal {
protected:
    void Listen() override;
    void StopListening() override;
    bool IsMet(bool) const override { return true; }

private:
    void OnUnitKilled(UnitBase& unit);
};

class NoDamageGoal : public LevelGoal {
protected:
    void Listen() override;
    void StopListening() override;
    bool IsMet(bool isWon) const override { return isWon && !wasHit; }

private:
    bool wasHit = false;
};
