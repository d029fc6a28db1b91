#pragma once
// Texts may carry the rich-text tags of the UI (<b>, <i>, <color=#ff0000>, <size=40>). The
// overlay draws one style per label, so the tags are taken out; any other '<' stays.

#include <string>
#include <string_view>

namespace frontend {

// `out` is overwritten (its buffer reused).
void PlainText(std::string_view rich, std::string& out);

}  // namespace frontend
