/*
 * Turns a gender into its display name; non-Female values give "Male".
 */
#include "library/people/Gender.h"

std::string_view GenderName(Gender gender) {
    return gender == Gender::Female ? "Female" : "Male";
}
