#pragma once

#include "support/game_test.h"
#include "tween/tween_updater.h"

class TweenFixture : public GameTest {
protected:
    /// Moves along x by as much as it takes seconds, so that the position shows the time.
    static TweenConfig Slide(float distance = 1) { return TweenConfig().Position({distance, 0, 0}, true); }
    Shared<Tween> Make(float duration, const TweenConfig& config) {
        return std::make_shared<Tween>(mover, duration, config);
    }
    Shared<Tween> Start(float duration, TweenConfig config) { return TweenUpdater::To(mover, duration, config); }

    float X() const { return mover.GetPosition().x; }
    /// The x after each of the steps.
    std::vector<float> Trace(TweenBase& tween, float step, int count) {
        std::vector<float> trace;
        for (int i = 0; i < count; ++i) {
            tween.Update(step);
            trace.push_back(X());
        }
        return trace;
    }
    static auto Are(std::vector<float> values) { return testing::Pointwise(testing::FloatNear(1e-4f), values); }

    auto Note(std::string word) {
        return [this, word] { notes += word + " "; };
    }
    std::string TakeNotes() { return std::exchange(notes, {}); }

    Transform& mover = GameObject::Create("Mover").GetTransform();

private:
    std::string notes;
};
