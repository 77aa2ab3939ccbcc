#ifndef MAYAHOST_DETAIL_MARRAYSTORAGE_H
#define MAYAHOST_DETAIL_MARRAYSTORAGE_H

// Shared storage of the stand-in's array value types (MIntArray, MColorArray, ...).
// Not an SDK header: each array class derives from it and adds its own members.
//
// operator[] does not check its index, as in the SDK: an index past the end is a caller
// error. Builds with _GLIBCXX_ASSERTIONS (the debug and asan presets) abort on it.

#include <maya/MStatus.h>

#include <vector>

namespace mayahost {

template <typename T>
class MArrayStorage {
public:
    MArrayStorage() = default;
    MArrayStorage(unsigned int count, const T& value) : items_(count, value) {}
    MArrayStorage(const T src[], unsigned int count) : items_(src, src + count) {}

    unsigned int length() const { return static_cast<unsigned int>(items_.size()); }
    // Grows with copies of T's default value or shrinks; entries below the new length keep their values.
    MStatus setLength(unsigned int count)
    {
        items_.resize(count);
        return MStatus::kSuccess;
    }
    void clear() { items_.clear(); }

    T& operator[](unsigned int index) { return items_[index]; }
    const T& operator[](unsigned int index) const { return items_[index]; }

    MStatus set(const T& value, unsigned int index)
    {
        if (index >= items_.size()) return MStatus::kFailure;
        items_[index] = value;
        return MStatus::kSuccess;
    }
    MStatus append(const T& value)
    {
        items_.push_back(value);
        return MStatus::kSuccess;
    }
    MStatus insert(const T& value, unsigned int index)
    {
        if (index > items_.size()) return MStatus::kFailure;
        items_.insert(items_.begin() + index, value);
        return MStatus::kSuccess;
    }
    MStatus remove(unsigned int index)
    {
        if (index >= items_.size()) return MStatus::kFailure;
        items_.erase(items_.begin() + index);
        return MStatus::kSuccess;
    }
    MStatus copy(const MArrayStorage& source)
    {
        items_ = source.items_;
        return MStatus::kSuccess;
    }
    // Copies the entries into dst, which must hold length() entries.
    MStatus get(T dst[]) const
    {
        for (size_t i = 0; i < items_.size(); ++i) dst[i] = items_[i];
        return MStatus::kSuccess;
    }
    void setSizeIncrement(unsigned int increment) { items_.reserve(items_.size() + increment); }
    unsigned int sizeIncrement() const { return 1; }

    bool operator==(const MArrayStorage& other) const { return items_ == other.items_; }
    bool operator!=(const MArrayStorage& other) const { return items_ != other.items_; }

    // Host-side access for the stand-in's own implementation and tests.
    const std::vector<T>& items() const { return items_; }
    std::vector<T>& items() { return items_; }

private:
    std::vector<T> items_;
};

}  // namespace mayahost

#endif
