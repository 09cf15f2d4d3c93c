/*
 * Boils the scene's objects and the stored preferences down to one 64-bit number, so that two
 * states can be compared. Both go through one running hash in which order counts: the same content
 * met in another order gives another value. Preferences are hashed as the text that ReadPreference
 * gives for them.
 */
#include "pilot/game_state.h"

#include "platform/core/text.h"
#include "platform/scene/world.h"
#include "platform/storage/player_prefs.h"

namespace {

/// FNV-1a.
class Hash {
public:
    // The terminating zero goes in too, so that "ab" then "c" does not feed the same bytes as "a"
    // then "bc".
    void AddText(const std::string& text) { AddBytes({text.c_str(), text.size() + 1}); }
    void AddNumbers(auto... numbers) { (AddBytes({reinterpret_cast<const char*>(&numbers), sizeof numbers}), ...); }
    std::uint64_t GetValue() const { return value; }

private:
    void AddBytes(std::string_view bytes) {
        for (const unsigned char byte : bytes) value = (value ^ byte) * 0x100000001b3;
    }

    std::uint64_t value = 0xcbf29ce484222325;
};

void AddObject(Hash& hash, const GameObject& object) {
    const Transform& transform = object.GetTransform();
    hash.AddText(object.GetName());
    // Objects are added as a flat sequence, so the child count is what records how they nest.
    hash.AddNumbers(object.IsActiveSelf(), transform.GetChildCount());
    for (const Vector3& vector : {transform.GetLocalPosition(), transform.GetLocalScale()}) {
        hash.AddNumbers(vector.x, vector.y, vector.z);
    }
    const Quaternion rotation = transform.GetLocalRotation();
    hash.AddNumbers(rotation.x, rotation.y, rotation.z, rotation.w);
}

}  // namespace

std::optional<std::string> ReadPreference(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    // A key reads the same with any fallback only when it is asked for the type that it holds.
    if (const int number = PlayerPrefs::GetInt(key, 0); number == PlayerPrefs::GetInt(key, 1)) {
        // A stored 7 reads as 7 both times; a mismatch yields 0 and then 1, and falls through.
        return std::to_string(number);
    }
    if (const float number = PlayerPrefs::GetFloat(key, 0); number == PlayerPrefs::GetFloat(key, 1)) {
        return Text::FromFloat(number);
    }
    return PlayerPrefs::GetString(key);
}

static void AddPreferences(Hash& hash) {
    for (const std::string& key : PlayerPrefs::GetKeys()) {
        hash.AddText(key);
        hash.AddText(*ReadPreference(key));
    }
}

std::string FormatHash(std::uint64_t hash) {
    constexpr int digits = 16;
    std::string text(digits, '0');
    // Fills from the right, four bits a step, so leading zeros stay: 0x1f becomes fourteen zeros
    // and "1f".
    for (int i = digits - 1; i >= 0; --i, hash >>= 4) text[i] = "0123456789abcdef"[hash & 0xf];
    return text;
}

std::uint64_t HashPreferences() {
    Hash hash;
    AddPreferences(hash);
    return hash.GetValue();
}

std::uint64_t HashGameState() {
    Hash hash;
    for (const GameObject* root : World::GetRoots()) {
        root->Visit(Search::IncludeInactive, [&](const GameObject& object) { AddObject(hash, object); });
    }
    AddPreferences(hash);
    return hash.GetValue();
}
