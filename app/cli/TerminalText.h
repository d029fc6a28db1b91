#pragma once
// Text from content or other files, made safe to print: a broken file's bytes must never
// reach the terminal raw, where a control sequence could rewrite the screen or a stray byte
// garble the line.

#include <string>
#include <string_view>

// `text` with every control character (below U+0020, U+007F and U+0080..U+009F) and every
// byte that is not part of well-formed UTF-8 written as \xNN, one per byte; the rest as it is.
std::string TerminalText(std::string_view text);
