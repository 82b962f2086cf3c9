#pragma once

#include <algorithm>
#include <iterator>

namespace libquorvel {

// Sorts ascending by `key`; among equal keys the element that stood later comes first, so a
// tie goes to the endpoint configured last.
template <typename Range, typename Key>
void sort_by_key_later_first(Range& range, Key key) {
    std::reverse(std::begin(range), std::end(range));
    std::stable_sort(std::begin(range), std::end(range),
                     [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

} // namespace libquorvel
