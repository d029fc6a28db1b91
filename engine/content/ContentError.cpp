/*
 * Joins file, place and message with colons, leaving out the place when it is empty.
 */
#include "engine/content/ContentError.h"

namespace engine {

std::string ContentError::Text() const {
    return where.empty() ? file + ": " + what : file + ": " + where + ": " + what;
}

}  // namespace engine
