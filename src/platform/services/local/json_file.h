#pragma once

#include <filesystem>

#include "platform/core/json.h"

/// A JSON object in a file of its own. Failures are logged as warnings.
class JsonFile {
public:
    explicit JsonFile(std::filesystem::path path) : path(std::move(path)) {}

    /// A missing file reads as the empty object, and so does a damaged one or something that is no file, which is
    /// set aside as NAME.damaged-N. Nothing when the file is there but cannot be read.
    std::optional<Json> Read() const;
    /// Replaces the file in one step, so that a crash leaves the old content or the new.
    bool Write(const Json& content) const;

private:
    std::optional<Json> SetAside() const;

    std::filesystem::path path;
};
