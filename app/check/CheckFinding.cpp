/*
 * Joins the three parts with colons into one line.
 */
#include "app/check/CheckFinding.h"

std::string CheckFinding::Text() const {
    return file + ": " + object + ": " + message;
}
