/*
 * Keeps entries in a vector in insertion order, and a hash table from each key to its index there.
 * Lookups go through the table and then index the vector, while iteration walks the vector alone.
 * Appending, removing and clearing must change both, or a key would lead to the wrong entry.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

/// A map that iterates in insertion order, on which random draws, merges and uploads depend.
/// Adding or removing an entry invalidates pointers to values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        // A repeated key keeps its first place and takes the last value: a=1, b=2, a=3 iterates as
        // a=3, b=2.
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }

    int Count() const { return static_cast<int>(entries.size()); }
    bool empty() const { return entries.empty(); }
    bool Contains(const Key& key) const { return positions.contains(key); }

    /// Null when absent.
    const Value* Find(const Key& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws std::out_of_range when absent.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("the map has no such key");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// Appends a default value when absent.
    Value& operator[](const Key& key) {
        // The current size is the index a new entry will get; try_emplace leaves the position of
        // an existing key alone.
        const auto [position, added] = positions.try_emplace(key, entries.size());
        if (added) entries.emplace_back(key, Value{});
        return entries[position->second].second;
    }

    bool Remove(const Key& key) {
        const auto found = positions.find(key);
        if (found == positions.end()) return false;
        const std::size_t removed = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed));
        // Entries behind the gap have moved down by one, so their positions follow: removing index
        // 1 of three turns 2 into 1 and leaves 0. This walk makes a removal linear in the map's
        // size.
        for (auto& entry : positions) entry.second -= entry.second > removed;
        return true;
    }

    void clear() {
        entries.clear();
        positions.clear();
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<Key, std::size_t> positions;
};
