// Lanes: the one header of vector operations. Two types: Lanes, eight
// 16-bit lanes (digit masks in the passes on board masks), and ByteLanes, sixteen signed bytes (the digits of the
// trace's grid rows). Each operation holds its SSE2 code and, for machines
// without it, the same as a loop over the lanes, side by side; an algorithm
// written with these operations is written once.
#pragma once

#include <cstdint>
#include <cstring>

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

// Sixteen signed bytes side by side; code that uses them reads like a loop
// over sixteen bytes.
class ByteLanes {
public:
    static constexpr int kCount = 16;

    // Every lane b.
    static ByteLanes Splat(int8_t b)
    {
#if defined(__SSE2__)
        return ByteLanes(_mm_set1_epi8(b));
#else
        ByteLanes r;
        std::memset(r.b_, b, kCount);
        return r;
#endif
    }
    // Lanes 0..15 from sixteen ints, each clamped to -128..127.
    static ByteLanes ClampedFromInts(const int* sixteen)
    {
#if defined(__SSE2__)
        const __m128i* from = reinterpret_cast<const __m128i*>(sixteen);
        const __m128i low = _mm_packs_epi32(_mm_loadu_si128(from), _mm_loadu_si128(from + 1));
        const __m128i high = _mm_packs_epi32(_mm_loadu_si128(from + 2), _mm_loadu_si128(from + 3));
        return ByteLanes(_mm_packs_epi16(low, high));
#else
        ByteLanes r;
        for (int i = 0; i < kCount; ++i)
            r.b_[i] = static_cast<int8_t>(sixteen[i] < -128 ? -128 : sixteen[i] > 127 ? 127 : sixteen[i]);
        return r;
#endif
    }
    // The lanes stored at to, which needs no alignment.
    void Store(char* to) const
    {
#if defined(__SSE2__)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), v_);
#else
        std::memcpy(to, b_, kCount);
#endif
    }

    // Lane by lane: -1 where true, 0 where false.
    friend ByteLanes operator<(ByteLanes a, ByteLanes b)
    {
#if defined(__SSE2__)
        return ByteLanes(_mm_cmplt_epi8(a.v_, b.v_));
#else
        ByteLanes r;
        for (int i = 0; i < kCount; ++i)
            r.b_[i] = static_cast<int8_t>(a.b_[i] < b.b_[i] ? -1 : 0);
        return r;
#endif
    }
    friend ByteLanes operator>(ByteLanes a, ByteLanes b)
    {
#if defined(__SSE2__)
        return ByteLanes(_mm_cmpgt_epi8(a.v_, b.v_));
#else
        return b < a;
#endif
    }
    // Lane by lane, wrapping.
    friend ByteLanes operator+(ByteLanes a, ByteLanes b)
    {
#if defined(__SSE2__)
        return ByteLanes(_mm_add_epi8(a.v_, b.v_));
#else
        ByteLanes r;
        for (int i = 0; i < kCount; ++i)
            r.b_[i] = static_cast<int8_t>(static_cast<uint8_t>(a.b_[i]) + static_cast<uint8_t>(b.b_[i]));
        return r;
#endif
    }
    friend ByteLanes operator|(ByteLanes a, ByteLanes b)
    {
#if defined(__SSE2__)
        return ByteLanes(_mm_or_si128(a.v_, b.v_));
#else
        ByteLanes r;
        for (int i = 0; i < kCount; ++i)
            r.b_[i] = static_cast<int8_t>(a.b_[i] | b.b_[i]);
        return r;
#endif
    }
    // Lane by lane: ifTrue where mask is -1, ifFalse where it is 0.
    static ByteLanes Select(ByteLanes mask, ByteLanes ifTrue, ByteLanes ifFalse)
    {
#if defined(__SSE2__)
        return ByteLanes(_mm_or_si128(_mm_and_si128(mask.v_, ifTrue.v_), _mm_andnot_si128(mask.v_, ifFalse.v_)));
#else
        ByteLanes r;
        for (int i = 0; i < kCount; ++i)
            r.b_[i] = mask.b_[i] ? ifTrue.b_[i] : ifFalse.b_[i];
        return r;
#endif
    }
    // True when some lane is not 0.
    bool Any() const
    {
#if defined(__SSE2__)
        return _mm_movemask_epi8(_mm_cmpeq_epi8(v_, _mm_setzero_si128())) != 0xFFFF;
#else
        for (int i = 0; i < kCount; ++i) {
            if (b_[i])
                return true;
        }
        return false;
#endif
    }
    // Lanes kFirst..kFirst+15 of low followed by high (lanes 16.. are high's).
    template <int kFirst>
    static ByteLanes Window(ByteLanes low, ByteLanes high)
    {
        static_assert(kFirst >= 0 && kFirst < kCount, "a window starts inside low");
#if defined(__SSE2__)
        if (kFirst == 0)
            return low;
        return ByteLanes(_mm_or_si128(_mm_srli_si128(low.v_, kFirst), _mm_slli_si128(high.v_, (16 - kFirst) & 15)));
#else
        ByteLanes r;
        for (int i = 0; i < kCount; ++i)
            r.b_[i] = i + kFirst < kCount ? low.b_[i + kFirst] : high.b_[i + kFirst - kCount];
        return r;
#endif
    }

private:
#if defined(__SSE2__)
    explicit ByteLanes(__m128i v) : v_(v) {}
    __m128i v_;
#else
    ByteLanes() = default;
    int8_t b_[kCount];
#endif
};
