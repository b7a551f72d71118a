#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

/// Operations on lists. Removal by swap moves the last element into the gap, so it does not keep the order.
namespace game::ListExt {

/// A default `T` for an empty list.
template <class T>
T GetLastItem(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T>
void RemoveLast(std::vector<T>& list) {
    if (!list.empty()) list.pop_back();
}

template <class T>
void RemoveAtBySwap(std::vector<T>& list, size_t index) {
    std::swap(list.at(index), list.back());
    list.pop_back();
}

/// Removes the first element that satisfies `matches`, if there is one.
template <class T, std::predicate<const T&> Predicate>
void RemoveBySwap(std::vector<T>& list, Predicate matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    if (found != list.end()) RemoveAtBySwap(list, found - list.begin());
}

template <class T>
void RemoveBySwap(std::vector<T>& list, const std::type_identity_t<T>& item) {
    RemoveBySwap(list, [&item](const T& element) { return element == item; });
}

/// The addresses of a list's elements, whose class is `T` or derives from it.
template <class T, std::derived_from<T> Element>
std::vector<const T*> Pointers(const std::vector<Element>& list) {
    std::vector<const T*> pointers;
    for (const Element& element : list) pointers.push_back(&element);
    return pointers;
}

}  // namespace game::ListExt
