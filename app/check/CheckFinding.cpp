/*
 * Joins a finding into one line, leaving out an empty pointer.
 */
#include "app/check/CheckFinding.h"

std::string CheckFinding::Text() const {
    return file + ": " + (where.empty() ? "" : where + ": ") + object + ": " + message;
}
