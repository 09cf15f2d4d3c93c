#pragma once

#include "online/sync/save_registry.h"
#include "platform/scripting.h"

/// Merges the saved values that the game's server holds for this device.
class ServerSaveSync : public Script {
public:
    /// With the preference key of an item's count that a merge has raised.
    static inline Event<const std::string&> OnItemValueRaised;
    /// With the preference key of a card's pieces that a merge has raised.
    static inline Event<const std::string&> OnSlotValueRaised;
    static inline Event<> OnDownloadMerged;
    static inline Event<> OnDownloadFailed;

    /// Up to five characters that name this device to the server, and that the player quotes to support.
    static std::string GetDeviceCode();

    /// Does nothing while a download is under way.
    void RequestDownload();

protected:
    void Awake() override { RegisterKeys(); }

private:
    void RegisterKeys();
    void OnDownloadFinished(bool succeeded, const std::string& text);
    bool MergeReply(const std::string& text) const;

    bool pending = false;
    SaveRegistry registry;
};
