/*
 * Answers reads from a copy in memory, so what another process wrote shows up only once
 * Synchronize, which SetString also calls, has read the file again.
 */
#include "platform/services/local/file_cloud_store.h"

#include "platform/services/service_messages.h"

FileCloudStore::FileCloudStore(std::filesystem::path path)
    : file(std::move(path)), values(file.Read().value_or(Json())) {}

bool FileCloudStore::Synchronize() {
    std::optional<Json> current = file.Read();
    if (!current) return false;

    List<std::string> changedKeys;
    for (const auto& [key, value] : current->GetMembers()) {
        // GetString still answers from the old copy here, so this comparison has to come before
        // `values` is replaced. With "a" going from 1 to 2 and "b" unchanged, only "a" is
        // reported.
        if (value.ToText() != GetString(key)) changedKeys.push_back(key);
    }
    values = std::move(*current);
    if (!changedKeys.empty()) ServiceMessages::Post(OnKeysChanged, changedKeys);
    return true;
}

List<std::string> FileCloudStore::GetAllKeys() const {
    List<std::string> keys;
    for (const auto& member : values.GetMembers()) keys.push_back(member.first);
    return keys;
}

std::string FileCloudStore::GetString(const std::string& key) const {
    const Json* value = values.Find(key);
    return value ? value->ToText() : "";
}

void FileCloudStore::SetString(const std::string& key, const std::string& value) {
    // Reading first keeps what others wrote under other keys.
    if (!Synchronize() || GetString(key) == value) return;
    values.Set(key, value);
    file.Write(values);
}
