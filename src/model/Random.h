// The program's one pseudo-random generator, one state per thread, so that
// threads never share a draw and a seed gives the same puzzle on any number
// of them. It is the classic C run-time linear congruential generator, kept
// here under names of its own so that a seed gives the same puzzle everywhere:
//     state = state * 214013 + 2531011;  value = (state >> 16) & 0x7FFF
#pragma once

constexpr int kRandomMax = 32767;

// Restarts the calling thread's sequence (the role of srand).
void SeedRandom(unsigned int seed);
// The next value of the calling thread's sequence, 0..kRandomMax (the role
// of rand). A thread that never seeds starts as if seeded with 1.
int NextRandom();

// An integer in lo..hi from one draw; hi when hi < lo.
int RandomInRange(int lo, int hi);
// The same mapping for a given draw r (0..kRandomMax), without drawing.
int RangeFromDraw(int lo, int hi, int r);
// An index 0..n-1 for a given draw r: the integer part of r / 32767 * n,
// with the top draw (which would give n) brought back to n - 1.
int IndexFromDraw(int n, int r);
