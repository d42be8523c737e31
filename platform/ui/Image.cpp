/*
 * Limits the fill amount, testing NaN first because comparisons with it fail.
 */
#include "platform/ui/Image.h"

#include <cmath>

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) amount = 0.0f;
    fillAmount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
}
