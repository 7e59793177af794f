#pragma once

#include "base/object.h"

#include <algorithm>
#include <map>
#include <vector>

namespace vek {

/// Objects in the order in which they were added, which can be found by id and by name without a search through all.
/// `Holder` is the smart pointer that keeps them. An object must have its name before the next look-up by name.
template <class T, class Holder = Ref<T>> class Catalogue {
public:
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }
    size_t size() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    T* operator[](size_t index) const { return objects_[index].get(); }

    T& add(Holder object) {
        byId_.emplace(object->id(), object.get());
        return *objects_.emplace_back(std::move(object));
    }

    /// The last object moves into the gap. Returns whether the object was there.
    bool remove(const T& object) {
        const auto place = std::ranges::find(objects_, &object, &Holder::get);
        if (place == objects_.end()) return false;
        byId_.erase(object.id());
        byName_.clear();
        namesIndexed_ = 0;
        std::swap(*place, objects_.back());
        objects_.pop_back();
        return true;
    }

    T* findById(int id) const { return find(byId_, id); }

    /// The first of that name, without regard to case.
    T* findByName(std::string_view name) const {
        for (; namesIndexed_ < size(); ++namesIndexed_)
            byName_.emplace(objects_[namesIndexed_]->name(), objects_[namesIndexed_].get());
        return find(byName_, name);
    }

private:
    struct NameOrder {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            return std::ranges::lexicographical_compare(a, b,
                                                        [](char x, char y) { return lowerCase(x) < lowerCase(y); });
        }
    };

    template <class Map, class Key> static T* find(const Map& map, Key key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : found->second;
    }

    std::vector<Holder> objects_;
    std::map<int, T*> byId_;
    mutable std::map<std::string, T*, NameOrder> byName_;
    mutable size_t namesIndexed_ = 0;
};

} // namespace vek
