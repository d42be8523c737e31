/*
 * Spreads a seed over table slots 1 to 55, then makes each draw by subtracting two slots that
 * circle the table a fixed distance apart and storing the result back, so equal seeds replay equal
 * sequences.
 */
#include "combat/CombatRandom.h"

#include "combat/SaturatingConvert.h"

using SaturatingConvert::WrapAdd;
using SaturatingConvert::WrapNeg;
using SaturatingConvert::WrapSub;

CombatRandom::CombatRandom(int32_t seed) { Seed(seed); }

void CombatRandom::Seed(int32_t seed) {
    table_.fill(0);
    draws_ = 0;
    // Absolute value by plain negation: the lowest int stays itself, with defined wrapping.
    int32_t absSeed = seed < 0 ? WrapNeg(seed) : seed;
    int32_t mj = WrapSub(MSEED, absSeed);
    table_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once, in the order 21, 42, 8
        // and so on.
        int ii = (21 * i) % 55;
        table_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, MBIG);
        mj = table_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            table_[i] = WrapSub(table_[i], table_[1 + (i + 30) % 55]);
            if (table_[i] < 0) table_[i] = WrapAdd(table_[i], MBIG);
        }
    }
    inext_ = 0;
    inextp_ = 31;
}

double CombatRandom::Sample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int32_t v = WrapSub(table_[inext_], table_[inextp_]);
    if (v < 0) v = WrapAdd(v, MBIG);
    table_[inext_] = v;
    ++draws_;
    return static_cast<double>(v) * (1.0 / static_cast<double>(MBIG));
}

int32_t CombatRandom::Next(int32_t min, int32_t max) {
    // Unsigned arithmetic keeps spans wider than an int correct. Next(5, 8) has span 3; a sample
    // of 0.7 gives 2.1, cut to 2, so 7.
    uint32_t d = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    if (d <= 1) return min;
    uint32_t step = static_cast<uint32_t>(Sample() * static_cast<double>(d));
    return static_cast<int32_t>(static_cast<uint32_t>(min) + step);
}
