#pragma once

#include "platform/services/cloud_store_plugin.h"
#include "platform/services/local/json_file.h"

/// A cloud store in one file. Profiles that name the same file see each other's changes.
class FileCloudStore : public CloudStorePlugin {
public:
    explicit FileCloudStore(std::filesystem::path path);

    bool Synchronize() override;
    List<std::string> GetAllKeys() const override;
    std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;

private:
    JsonFile file;
    /// The file as it was last seen.
    Json values;
};
