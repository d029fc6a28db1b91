#pragma once
// One content file in memory: its path inside the content folder, with forward slashes
// ("templates/Box.json"), and its text.

#include <string>

namespace engine {

struct ContentFile {
    std::string path;
    std::string text;
};

}  // namespace engine
