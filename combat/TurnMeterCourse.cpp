/*
 * Builds turn-meter courses by real repeated addition and picks the one a meter is on when the
 * quick check in Find misses. Courses from zero are reused by gain; a part-way course is rebuilt
 * each time.
 */
#include "combat/TurnMeterCourse.h"

#include <bit>

#include "combat/CombatManager.h"

bool TurnMeterCourse::Make(float from, float gain) {
    length_ = 0;
    values_[0] = from;
    size_t n = 1;
    while (!CombatManager::CanAct(values_[n - 1])) {
        // Length is still 0 here, so Holds rejects the half-built course.
        if (n == MAX) return false;
        values_[n] = values_[n - 1] + gain;
        ++n;
    }
    length_ = static_cast<int>(n);
    gainBits_ = std::bit_cast<uint32_t>(gain);
    return true;
}

const TurnMeterCourse* TurnMeterCourses::FindElsewhere(float meter, float gain, int& index) {
    const uint32_t gainBits = std::bit_cast<uint32_t>(gain);
    if (gainBits == tooSlowGain_) return nullptr;
    TurnMeterCourse* course = nullptr;
    // Compares bits, so negative zero counts as part way.
    if (std::bit_cast<uint32_t>(meter) == 0) {
        for (TurnMeterCourse& c : fromZero_)
            if (c.Holds(gainBits)) course = &c;
        if (!course) {
            course = &fromZero_[static_cast<size_t>(nextFromZero_)];
            // Slots are overwritten in turn, the oldest first.
            nextFromZero_ = (nextFromZero_ + 1) % FROM_ZERO;
            if (!course->Make(meter, gain)) course = nullptr;
        }
    } else {
        course = &partWay_;
        if (!course->Make(meter, gain)) course = nullptr;
    }
    last_ = course;
    // Either kind of course begins at the current meter value, hence index 0.
    at_ = index = 0;
    if (!course) tooSlowGain_ = gainBits;
    return course;
}
