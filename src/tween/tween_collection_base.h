#pragma once

#include "tween/tween_base.h"

class TweenCollectionConfig : public TimelineConfig<TweenCollectionConfig> {};

/// A stretch of a collection's timeline.
struct TweenCollectionItem {
    float startTime = 0;
    float duration = 0;
    /// Null for a pause.
    Shared<TweenBase> tween;

    float GetEndTime() const { return startTime + duration; }
    bool IsReached(float time, bool backward) const { return backward ? time <= GetEndTime() : time >= startTime; }
    bool IsPassed(float time, bool backward) const { return backward ? time < startTime : time > GetEndTime(); }
};

/// Plays several tweens on one timeline. It starts paused, and stays registered when it completes unless it is told
/// to remove itself. The children's delays apply, their time scales do not.
class TweenCollectionBase : public TweenBase {
public:
    bool Update(float deltaTime) override;
    /// Fires none of the collection's own callbacks.
    void Seek(float time, bool skipDelay = true) override;
    void Reverse() override;
    void Play() override;
    void Pause() override;

    bool RemoveProperty(const TweenProperty& property) override;
    List<Shared<TweenProperty>> AllProperties() const override;
    List<Shared<Tween>> TweensWithTarget(const TweenTarget& sought) override;
    const List<TweenCollectionItem>& GetItems() const { return items; }

protected:
    explicit TweenCollectionBase(const TweenCollectionConfig& config);

    template <class Collection>
    static Shared<Collection> Register(Collection* made) {
        const Shared<Collection> collection(made);
        collection->Register();
        return collection;
    }
    /// Takes the item's tween over from the scheduler. False when the item cannot be part of this collection.
    bool Adopt(const TweenCollectionItem& item);

    /// Sorted by start time.
    List<TweenCollectionItem> items;

private:
    void Register();
    /// Reversal and the way back of a ping-pong cancel each other out.
    bool IsMovingBackward() const { return IsReversed() != IsRunningBackwards(); }
    void RestartChildren();
    void StepItem(const TweenCollectionItem& item, float time);
    void UpdateItem(const TweenCollectionItem& item, float time);
    void TurnInStep(TweenBase& child) const;
    /// Visits the items that have a tween.
    template <class Action>
    void ForEachItem(bool lastFirst, Action action) const;
};
