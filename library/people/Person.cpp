/*
 * Builds a one-line text from the person's name and gender.
 */
#include "library/people/Person.h"

std::string Person::ToString() const {
    return "Name: " + _name + ", Gender: " + std::string(GenderName(_gender));
}
