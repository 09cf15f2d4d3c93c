#pragma once

#include "online/sync/save_registry.h"
#include "platform/scene/event.h"

/// The rules that fold saved values from outside into the device's, one for each MergeKind.
/// A value that cannot be read changes nothing.
struct SaveMerge {
    enum class Source { Cloud, Server };

    /// Takes a key and a value in their stored form.
    void Merge(const std::string& key, const std::string& value) const;
    /// Members that are no texts are skipped with a warning.
    void MergeAll(const Json& values) const;

    Source source;
    const SaveRegistry& registry;
    const Event<const std::string&>& onItemRaised;
    const Event<const std::string&>& onSlotRaised;
};

/// Nothing, with an error that names `origin`, when the text is no JSON object.
std::optional<Json> ReadSavedValues(std::string_view text, std::string_view origin);
