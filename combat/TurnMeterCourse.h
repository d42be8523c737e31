#pragma once
// The courses of a fighter's turn meter. A course is the values the meter takes by
// repeated 32-bit additions of one gain, up to the first value that acts. The meter's
// next values depend only on its value and the gain, so while the meter is on a known
// course the simulation sees at once how many ticks the fighter stays idle and where the
// meter is after them, without doing the additions again.
//
// Courses that start at 0 (the meter after an action) are kept for a few gains, since
// buffs and debuffs move a fighter's attack speed back and forth between a few values;
// one more course serves a gain that changed while the meter was part way.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

class TurnMeterCourse {
public:
    // Enough for a gain of 0.85 a tick and more (every attack speed above -600).
    static constexpr int MAX = 96;

    // The course from `from` at `gain`; false (and no course) when more than MAX values
    // come before one that acts.
    bool Make(float from, float gain);
    bool Holds(uint32_t gainBits) const { return length_ > 0 && gainBits_ == gainBits; }
    // The value at i is exactly this meter value (bit for bit).
    bool HasAt(int i, uint32_t meterBits) const {
        return static_cast<unsigned>(i) < static_cast<unsigned>(length_) &&
               std::bit_cast<uint32_t>(values_[static_cast<std::size_t>(i)]) == meterBits;
    }

    int length() const { return length_; }
    float at(int i) const { return values_[static_cast<std::size_t>(i)]; }

private:
    std::array<float, MAX> values_{};
    int length_ = 0;
    uint32_t gainBits_ = 0;
};

class TurnMeterCourses {
public:
    // The course the meter is on at this gain (made when none is), and the meter's index
    // on it; null when the meter is too slow for a course. The meter is looked for where
    // the moves below left it, then at 0 (after an action), then the course is made.
    const TurnMeterCourse* Find(float meter, float gain, int& index) {
        const uint32_t m = std::bit_cast<uint32_t>(meter);
        if (last_ && last_->Holds(std::bit_cast<uint32_t>(gain)) && last_->HasAt(at_, m)) {
            index = at_;
            return last_;
        }
        return FindElsewhere(meter, gain, index);
    }
    // The meter moved one gain along (a tick), or to this index of the last course.
    void Ticked() { ++at_; }
    void MovedTo(int index) { at_ = index; }

private:
    const TurnMeterCourse* FindElsewhere(float meter, float gain, int& index);

    static constexpr int FROM_ZERO = 4;
    std::array<TurnMeterCourse, FROM_ZERO> fromZero_;
    int nextFromZero_ = 0;  // the one made over next
    TurnMeterCourse partWay_;
    const TurnMeterCourse* last_ = nullptr;
    int at_ = 0;
    uint32_t tooSlowGain_ = 0;  // a gain whose course did not fit: adding is left to the caller
};
