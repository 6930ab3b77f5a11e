// Lanes: eight 16-bit lanes, the one vector type of the solve: digit masks
// in the passes on board masks, cell values in the redraw of the grid. Each
// operation holds its SSE2 code and, for machines without it, the same as a
// loop over the lanes; an algorithm written with these operations is written
// once.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class Lanes {
public:
    static constexpr int kCount = 8;

    // Lane i holds the low 16 bits of v[i].
    static Lanes Load(const unsigned* v)
    {
#if defined(__SSE2__)
        const __m128i* p = reinterpret_cast<const __m128i*>(v);
        // Masks of digits fit in 15 bits, so the saturating pack keeps them.
        return Lanes(_mm_packs_epi32(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)));
#else
        Lanes lanes;
        for (int i = 0; i < kCount; ++i)
            lanes.lane_[i] = static_cast<unsigned short>(v[i]);
        return lanes;
#endif
    }
    // Lane i holds v[i] clamped to -32768..32767, so that a value outside
    // that range stays outside any range of small numbers.
    static Lanes LoadClamped(const int* v)
    {
#if defined(__SSE2__)
        const __m128i* p = reinterpret_cast<const __m128i*>(v);
        return Lanes(_mm_packs_epi32(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)));
#else
        Lanes lanes;
        for (int i = 0; i < kCount; ++i)
            lanes.lane_[i] = static_cast<unsigned short>(v[i] < -32768 ? -32768 : v[i] > 32767 ? 32767 : v[i]);
        return lanes;
#endif
    }
    // Every lane holds v.
    static Lanes Splat(unsigned v)
    {
#if defined(__SSE2__)
        return Lanes(_mm_set1_epi16(static_cast<short>(v)));
#else
        Lanes lanes;
        for (unsigned short& lane : lanes.lane_)
            lane = static_cast<unsigned short>(v);
        return lanes;
#endif
    }
    // Lanes 0..2 hold a, 3..5 b, 6..7 c: the three boxes of a band over
    // eight of its lines.
    static Lanes ByThrees(unsigned a, unsigned b, unsigned c)
    {
#if defined(__SSE2__)
        const short x = static_cast<short>(a);
        const short y = static_cast<short>(b);
        const short z = static_cast<short>(c);
        return Lanes(_mm_setr_epi16(x, x, x, y, y, y, z, z));
#else
        Lanes lanes;
        for (int i = 0; i < kCount; ++i)
            lanes.lane_[i] = static_cast<unsigned short>(i < 3 ? a : i < 6 ? b : c);
        return lanes;
#endif
    }

    friend Lanes operator|(Lanes x, Lanes y)
    {
#if defined(__SSE2__)
        return Lanes(_mm_or_si128(x.v_, y.v_));
#else
        for (int i = 0; i < kCount; ++i)
            x.lane_[i] |= y.lane_[i];
        return x;
#endif
    }
    // x & ~y, lane by lane.
    friend Lanes AndNot(Lanes x, Lanes y)
    {
#if defined(__SSE2__)
        return Lanes(_mm_andnot_si128(y.v_, x.v_));
#else
        for (int i = 0; i < kCount; ++i)
            x.lane_[i] = static_cast<unsigned short>(x.lane_[i] & ~y.lane_[i]);
        return x;
#endif
    }

    // Bit i for each lane i that is not 0.
    unsigned NonZero() const
    {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        return ~LaneBits(_mm_cmpeq_epi16(v_, zero)) & 0xFFu;
#else
        unsigned bits = 0;
        for (int i = 0; i < kCount; ++i)
            bits |= lane_[i] != 0 ? 1u << i : 0u;
        return bits;
#endif
    }
    // Bit i for each lane i that holds exactly one set bit.
    unsigned SingleBit() const
    {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i others = _mm_and_si128(v_, _mm_sub_epi16(v_, _mm_set1_epi16(1)));
        return LaneBits(_mm_andnot_si128(_mm_cmpeq_epi16(v_, zero), _mm_cmpeq_epi16(others, zero)));
#else
        unsigned bits = 0;
        for (int i = 0; i < kCount; ++i)
            bits |= lane_[i] != 0 && (lane_[i] & (lane_[i] - 1)) == 0 ? 1u << i : 0u;
        return bits;
#endif
    }

    // Bit i for each lane i where x and y differ.
    friend unsigned Differ(Lanes x, Lanes y)
    {
#if defined(__SSE2__)
        return ~LaneBits(_mm_cmpeq_epi16(x.v_, y.v_)) & 0xFFu;
#else
        unsigned bits = 0;
        for (int i = 0; i < kCount; ++i)
            bits |= x.lane_[i] != y.lane_[i] ? 1u << i : 0u;
        return bits;
#endif
    }
    // Bit i for each lane i whose value, read as signed, lies outside lo..hi.
    unsigned Outside(int lo, int hi) const
    {
#if defined(__SSE2__)
        const __m128i below = _mm_cmplt_epi16(v_, _mm_set1_epi16(static_cast<short>(lo)));
        const __m128i above = _mm_cmpgt_epi16(v_, _mm_set1_epi16(static_cast<short>(hi)));
        return LaneBits(_mm_or_si128(below, above));
#else
        unsigned bits = 0;
        for (int i = 0; i < kCount; ++i) {
            const int v = static_cast<short>(lane_[i]);
            bits |= v < lo || v > hi ? 1u << i : 0u;
        }
        return bits;
#endif
    }

private:
#if defined(__SSE2__)
    Lanes() = default;
    explicit Lanes(__m128i v) : v_(v) {}
    // Bit i for each lane i whose bits are all set (the lanes are 0 or all ones).
    static unsigned LaneBits(__m128i allOrNothing)
    {
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(allOrNothing, _mm_setzero_si128()))) & 0xFFu;
    }
    __m128i v_;
#else
    Lanes() = default;
    unsigned short lane_[kCount];
#endif
};
