#pragma once
// One problem found in the content: the file, the place in it and what was expected there.

#include <string>

namespace engine {

struct ContentError {
    std::string file;   // "content/templates/Box.json"
    std::string where;  // a JSON pointer ("/nodes/0/components/1/fields/size"); empty for the whole file
    std::string what;   // "expected an array of 3 numbers"

    // "content/templates/Box.json: /nodes/0/components/1/fields/size: expected an array of 3 numbers"
    std::string Text() const;
};

}  // namespace engine
