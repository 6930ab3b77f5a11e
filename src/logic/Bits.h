// Small bit helpers of the finders: counting, the lowest bit, and walking
// the set bits of a mask.
#pragma once

#include <cstdint>

inline int BitCount(unsigned mask) { return __builtin_popcount(mask); }
inline int LowestBit(unsigned mask) { return __builtin_ctz(mask); }
// The digit of a one-digit mask, or of the lowest digit of a mask.
inline int LowestDigit(unsigned mask) { return __builtin_ctz(mask) + 1; }
inline unsigned DropLowest(unsigned mask) { return mask & (mask - 1); }

// for (unsigned m = mask; m; m = DropLowest(m)) { int i = LowestBit(m); ... }
