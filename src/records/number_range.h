#pragma once

#include <algorithm>

namespace vellgard {

// How a page's number control holds a field: the values it can show, the
// size of one step of its arrows and whether stepping past an end wraps.
// A stored value outside the range shows as the nearest end.
struct NumberRange {
    int minimum;
    int maximum;
    int step = 1;
    bool wraps = true;

    constexpr int clamp(int value) const { return std::clamp(value, minimum, maximum); }
    constexpr bool operator==(const NumberRange &) const = default;
};

} // namespace vellgard
