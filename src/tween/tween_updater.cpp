/*
 * Keeps the registered tweens in one static list and steps them from the engine's update callbacks
 * and, for real time, from a coroutine. To and From build a tween and pass it to AddTween, which
 * gives it a slot. Dispatch then walks the list for one clock, and Advance steps a tween and drops
 * it when it ends or throws. A slot is the tween's index in the list, or -1 when unregistered;
 * removal leaves a null there until CloseGaps may compact the list.
 */
#include "tween/tween_updater.h"

#include "platform/graphics/picture_rate.h"

VELTRANE_COMPONENT(TweenUpdater);

// A component already in the scene is used before one is made. Once quitting has begun the result
// is unset, so callers must test it.
Ref<TweenUpdater> TweenUpdater::Instance() {
    if (instance || isQuitting) return instance;
    instance = FindObjectOfType<TweenUpdater>();
    if (instance) return instance;
    instance = GameObject::Create("TweenUpdater").AddComponent<TweenUpdater>();
    DontDestroyOnLoad(instance->GetGameObject());
    return instance;
}

Shared<Tween> TweenUpdater::To(TweenTarget target, float duration, TweenConfig& config) {
    return Launch(std::move(target), duration, config.SetTo());
}

Shared<Tween> TweenUpdater::From(TweenTarget target, float duration, TweenConfig& config) {
    return Launch(std::move(target), duration, config.SetFrom());
}

Shared<Tween> TweenUpdater::Launch(TweenTarget target, float duration, const TweenConfig& config) {
    const auto tween = std::make_shared<Tween>(std::move(target), duration, config);
    AddTween(tween);
    return tween;
}

void TweenUpdater::AddTween(const Shared<TweenBase>& tween) {
    if (!tween->IsValid() || tween->slot >= 0) return;
    const auto* single = dynamic_cast<Tween*>(tween.get());
    // Under KeepOld a duplicate leaves here with its slot still -1, so To and From can return a
    // tween that is not registered.
    if (single && DuplicateRule != DuplicatePropertyRule::Allow && HandleDuplicates(*single)) return;

    tween->slot = tweens.Count();
    tweens.push_back(tween);
    if (Instance()) instance->SetEnabled(true);
    // A step of zero length puts the start values on the target now instead of in the next pass.
    if (single && single->IsFrom() && tween->state != TweenState::Paused) tween->Update(0);
    if (instance && !instance->isRealTimeRunning && tween->updateType == UpdateType::RealTime) {
        instance->StartCoroutine(instance->RunRealTime());
    }
}

bool TweenUpdater::HandleDuplicates(const Tween& tween) {
    const List<Shared<TweenProperty>> properties = tween.AllProperties();
    for (const auto& registered : TweensWithTarget(tween.GetTarget())) {
        for (const auto& property : properties) {
            if (!registered->ContainsProperty(*property)) continue;
            if (DuplicateRule == DuplicatePropertyRule::KeepOld) return true;
            registered->RemoveProperty(*property);
            return false;
        }
    }
    return false;
}

bool TweenUpdater::RemoveTween(TweenBase& tween) {
    if (tween.slot < 0) return false;
    // The slot is cleared before the reset, which may free the tween, so the parameter must not be
    // touched after this line.
    tweens[std::exchange(tween.slot, -1)].reset();
    if (++gapCount < tweens.Count()) return true;
    if (instance) instance->SetEnabled(false);
    CloseGaps();
    return true;
}

void TweenUpdater::CloseGaps() {
    // Indices must hold still during a pass, so Dispatch calls this again when it ends. From [A,
    // null, C], C moves from slot 2 to slot 1.
    if (gapCount == 0 || passDepth > 0) return;
    std::erase(tweens, nullptr);
    for (int i = 0; i < tweens.Count(); ++i) tweens[i]->slot = i;
    gapCount = 0;
}

std::optional<List<Shared<TweenBase>>> TweenUpdater::TweensWithId(int id) {
    List<Shared<TweenBase>> found = tweens;
    found.RemoveIf([id](const auto& tween) { return !tween || tween->id != id; });
    return found.empty() ? std::nullopt : std::optional(std::move(found));
}

List<Shared<Tween>> TweenUpdater::TweensWithTarget(const TweenTarget& target, bool searchCollections) {
    List<Shared<Tween>> found;
    for (const auto& tween : tweens) {
        if (!tween || !(searchCollections || dynamic_cast<Tween*>(tween.get()))) continue;
        std::ranges::copy(tween->TweensWithTarget(target), std::back_inserter(found));
    }
    return found;
}

void TweenUpdater::KillAllWithTarget(const TweenTarget& target) {
    // The loop runs over a copy whose pointers keep the tweens alive, so Destroy may change the
    // registry meanwhile.
    for (const auto& tween : TweensWithTarget(target, true)) tween->Destroy();
}

void TweenUpdater::Update() { Dispatch(UpdateType::Update, Time::GetDeltaTime()); }
void TweenUpdater::LateUpdate() { Dispatch(UpdateType::LateUpdate, Time::GetDeltaTime()); }
void TweenUpdater::FixedUpdate() { Dispatch(UpdateType::FixedUpdate, Time::GetDeltaTime()); }

Routine TweenUpdater::RunRealTime() {
    isRealTimeRunning = true;
    double lastTime = Time::GetPreciseRealtimeSinceStartup();
    // Ends once the list is empty; the next RealTime tween starts a new loop through AddTween.
    while (!tweens.empty()) {
        const double now = Time::GetPreciseRealtimeSinceStartup();
        Dispatch(UpdateType::RealTime, static_cast<float>(now - std::exchange(lastTime, now)));
        co_await NextFrame{};
    }
    isRealTimeRunning = false;
}

void TweenUpdater::Dispatch(UpdateType type, float deltaTime) {
    ++passDepth;
    // Tweens that a callback appends lie beyond the index and wait for the next pass.
    for (int i = tweens.Count() - 1; i >= 0; --i) {
        const Shared<TweenBase>& tween = tweens[i];
        if (!tween) continue;
        if (tween->state == TweenState::Destroyed) {
            RemoveTween(*tween);
        } else if (tween->state == TweenState::Running && tween->updateType == type) {
            Advance(tween, deltaTime);
        }
    }
    --passDepth;
    CloseGaps();
}

// Takes the pointer by value, since a callback may clear the list entry or make the list
// reallocate, and Destroy is called after the removal.
void TweenUpdater::Advance(Shared<TweenBase> tween, float deltaTime) {
    PictureRate::NoteChange();
    try {
        const bool completed = tween->Update(deltaTime * tween->timeScale);
        if (!completed || !(tween->autoRemove || tween->state == TweenState::Destroyed)) return;
    } catch (...) {
        // A property that cannot be written would fail again in every frame, so the tween ends here.
        LogCurrentException(instance.Get());
    }
    RemoveTween(*tween);
    tween->Destroy();
}

void TweenUpdater::OnApplicationQuit() {
    // Cleared first, so that a tween added during shutdown finds no instance and Instance does not
    // build a new object.
    instance = nullptr;
    isQuitting = true;
    Destroy(GetGameObject());
}
