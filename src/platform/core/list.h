#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// Throws std::out_of_range, naming both numbers.
[[noreturn]] void ThrowIndexOutOfRange(int index, int count);

/// A vector with int indices that are always checked, since most of them come from content or saved data.
/// When the body of a loop can change the list, walk it by index or walk a copy.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List(Base items) : Base(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(int index) const { return static_cast<unsigned>(index) < this->size(); }

    decltype(auto) operator[](int index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](int index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    /// -1 when absent.
    int IndexOf(const T& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
    /// Removes the first match and says whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class Predicate>
    int RemoveIf(Predicate predicate) {
        return static_cast<int>(std::erase_if(static_cast<Base&>(*this), predicate));
    }

private:
    int Checked(int index) const {
        if (!HasIndex(index)) ThrowIndexOutOfRange(index, Count());
        return index;
    }
};
