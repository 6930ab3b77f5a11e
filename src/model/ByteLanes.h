// ByteLanes: sixteen signed bytes side by side and the few operations the
// program does on all sixteen at once, each written once per instruction
// set (SSE2 where the compiler offers it, plain loops elsewhere). Code that
// uses it reads like a loop over sixteen bytes.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class ByteLanes {
public:
    // Every lane b.
    static ByteLanes Splat(int8_t b);
    // Lanes 0..15 from sixteen ints, each clamped to -128..127.
    static ByteLanes ClampedFromInts(const int* sixteen);
    // The lanes stored at to, which needs no alignment.
    void Store(char* to) const;

    // Lane by lane: -1 where true, 0 where false.
    friend ByteLanes operator<(ByteLanes a, ByteLanes b);
    friend ByteLanes operator>(ByteLanes a, ByteLanes b);
    friend ByteLanes operator+(ByteLanes a, ByteLanes b);  // wraps
    friend ByteLanes operator|(ByteLanes a, ByteLanes b);
    // Lane by lane: ifTrue where mask is -1, ifFalse where it is 0.
    static ByteLanes Select(ByteLanes mask, ByteLanes ifTrue, ByteLanes ifFalse);
    // True when some lane is not 0.
    bool Any() const;
    // Lanes kFirst..kFirst+15 of low followed by high (lanes 16.. are high's).
    template <int kFirst>
    static ByteLanes Window(ByteLanes low, ByteLanes high);

private:
#if defined(__SSE2__)
    explicit ByteLanes(__m128i v) : v_(v) {}
    __m128i v_;
#else
    ByteLanes() = default;
    int8_t b_[16];
#endif
};

#if defined(__SSE2__)

inline ByteLanes ByteLanes::Splat(int8_t b)
{
    return ByteLanes(_mm_set1_epi8(b));
}

inline ByteLanes ByteLanes::ClampedFromInts(const int* sixteen)
{
    const __m128i* from = reinterpret_cast<const __m128i*>(sixteen);
    const __m128i low = _mm_packs_epi32(_mm_loadu_si128(from), _mm_loadu_si128(from + 1));
    const __m128i high = _mm_packs_epi32(_mm_loadu_si128(from + 2), _mm_loadu_si128(from + 3));
    return ByteLanes(_mm_packs_epi16(low, high));
}

inline void ByteLanes::Store(char* to) const
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), v_);
}

inline ByteLanes operator<(ByteLanes a, ByteLanes b)
{
    return ByteLanes(_mm_cmplt_epi8(a.v_, b.v_));
}

inline ByteLanes operator>(ByteLanes a, ByteLanes b)
{
    return ByteLanes(_mm_cmpgt_epi8(a.v_, b.v_));
}

inline ByteLanes operator+(ByteLanes a, ByteLanes b)
{
    return ByteLanes(_mm_add_epi8(a.v_, b.v_));
}

inline ByteLanes operator|(ByteLanes a, ByteLanes b)
{
    return ByteLanes(_mm_or_si128(a.v_, b.v_));
}

inline ByteLanes ByteLanes::Select(ByteLanes mask, ByteLanes ifTrue, ByteLanes ifFalse)
{
    return ByteLanes(_mm_or_si128(_mm_and_si128(mask.v_, ifTrue.v_), _mm_andnot_si128(mask.v_, ifFalse.v_)));
}

inline bool ByteLanes::Any() const
{
    return _mm_movemask_epi8(_mm_cmpeq_epi8(v_, _mm_setzero_si128())) != 0xFFFF;
}

template <int kFirst>
inline ByteLanes ByteLanes::Window(ByteLanes low, ByteLanes high)
{
    static_assert(kFirst >= 0 && kFirst < 16, "a window starts inside low");
    if (kFirst == 0)
        return low;
    return ByteLanes(_mm_or_si128(_mm_srli_si128(low.v_, kFirst), _mm_slli_si128(high.v_, (16 - kFirst) & 15)));
}

#else

inline ByteLanes ByteLanes::Splat(int8_t b)
{
    ByteLanes r;
    std::memset(r.b_, b, 16);
    return r;
}

inline ByteLanes ByteLanes::ClampedFromInts(const int* sixteen)
{
    ByteLanes r;
    for (int i = 0; i < 16; ++i)
        r.b_[i] = static_cast<int8_t>(sixteen[i] < -128 ? -128 : sixteen[i] > 127 ? 127 : sixteen[i]);
    return r;
}

inline void ByteLanes::Store(char* to) const
{
    std::memcpy(to, b_, 16);
}

inline ByteLanes operator<(ByteLanes a, ByteLanes b)
{
    ByteLanes r;
    for (int i = 0; i < 16; ++i)
        r.b_[i] = static_cast<int8_t>(a.b_[i] < b.b_[i] ? -1 : 0);
    return r;
}

inline ByteLanes operator>(ByteLanes a, ByteLanes b)
{
    return b < a;
}

inline ByteLanes operator+(ByteLanes a, ByteLanes b)
{
    ByteLanes r;
    for (int i = 0; i < 16; ++i)
        r.b_[i] = static_cast<int8_t>(static_cast<uint8_t>(a.b_[i]) + static_cast<uint8_t>(b.b_[i]));
    return r;
}

inline ByteLanes operator|(ByteLanes a, ByteLanes b)
{
    ByteLanes r;
    for (int i = 0; i < 16; ++i)
        r.b_[i] = static_cast<int8_t>(a.b_[i] | b.b_[i]);
    return r;
}

inline ByteLanes ByteLanes::Select(ByteLanes mask, ByteLanes ifTrue, ByteLanes ifFalse)
{
    ByteLanes r;
    for (int i = 0; i < 16; ++i)
        r.b_[i] = mask.b_[i] ? ifTrue.b_[i] : ifFalse.b_[i];
    return r;
}

inline bool ByteLanes::Any() const
{
    for (int i = 0; i < 16; ++i) {
        if (b_[i])
            return true;
    }
    return false;
}

template <int kFirst>
inline ByteLanes ByteLanes::Window(ByteLanes low, ByteLanes high)
{
    static_assert(kFirst >= 0 && kFirst < 16, "a window starts inside low");
    ByteLanes r;
    for (int i = 0; i < 16; ++i)
        r.b_[i] = i + kFirst < 16 ? low.b_[i + kFirst] : high.b_[i + kFirst - 16];
    return r;
}

#endif
