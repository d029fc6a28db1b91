#pragma once
// Content JSON as a person lays it out, so that a file the editor saves reads like one written
// by hand and a file written in this layout comes back byte for byte:
//
// - two spaces of indentation, `"key": value`, and `, ` between the parts of a line;
// - a template's top object, every list of nodes ("nodes", "children") and every node that has
//   components or children are written a member a line: the tree's shape is what a reader scans;
// - anything else goes on one line when the line (indentation, key, value, comma) fits in
//   kContentLineWidth columns, and otherwise a member or element a line, each by these rules;
// - numbers keep their shortest spelling: whole numbers without a fraction, others with the
//   fewest digits that read back as the same float (every fraction in content is a float);
// - keys in the order of the object; the file ends with a newline.

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

inline constexpr std::size_t kContentLineWidth = 120;

// `file` is a whole content file: a settings record or an object with "nodes".
std::string WriteContentText(const nlohmann::ordered_json& file);
