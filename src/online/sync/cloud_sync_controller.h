#pragma once

#include "foundation/singleton_behaviour.h"

/// Keeps the saved game in step with the cloud: on a pause or a quit it merges what was last read, and writes the
/// result.
class CloudSyncController : public SingletonBehaviour<CloudSyncController> {
public:
    static inline Event<> OnCloudEnabled;
    static inline Event<> OnCloudDisabled;
    /// Nothing has been merged yet.
    static inline Event<> OnRemoteDataAvailable;
    /// Whether or not any value changed.
    static inline Event<> OnRemoteValuesMerged;

    static bool IsCloudEnabled();
    virtual void Enable();
    virtual void Disable();
    /// Merges a waiting snapshot even while the sync is off, so ask IsCloudEnabled first.
    virtual void FetchAndMerge();
    void PushLocalValues();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { PushLocalValues(); }

protected:
    void Awake() override;
    virtual void HandleRemoteSnapshot() { OnRemoteDataAvailable.Raise(); }
};

/// The variant that the game uses: it listens to the plug-in and synchronises as it starts.
class IosCloudSyncController : public CloudSyncController {
public:
    /// Does nothing while the sync is on.
    void Enable() override;

protected:
    void Awake() override;
    void Start() override;
};
