#pragma once

#include <array>
#include <cstddef>

namespace zentavo {

// One item of the physical constants menu.
struct PhysicalConstant {
    const char* caption;  // UTF-8
    double (*value)();
};

inline constexpr std::size_t kConstantCount = 24;

// The menu's items in menu order.
const std::array<PhysicalConstant, kConstantCount>& PhysicalConstants();

}  // namespace zentavo
