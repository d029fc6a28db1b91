/*
 * Wraps the message as it stands in a colour tag and logs it as one info line.
 */
#include "library/extensions/DebugExtensions.h"

#include <string>

#include "library/extensions/ColorExtensions.h"
#include "platform/Log.h"

namespace DebugExtensions {

void Log(std::string_view message, const ColorRGBA& color) {
    ::Log::Info("<color=#" + ColorExtensions::ToHexRGB(color) + ">" + std::string(message) + "</color>");
}

}  // namespace DebugExtensions
