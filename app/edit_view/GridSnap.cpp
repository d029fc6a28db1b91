/*
 * Rounds to a step: 1.3 by 0.5 gives 1.5.
 */
#include "app/edit_view/GridSnap.h"

#include <cmath>

float SnapTo(float value, float step) {
    if (!(step > 0)) return value;
    return std::round(value / step) * step;
}
