/*
 * Writes vectors as labelled components, the 3D form extending the 2D one: (1, 2, 3) becomes "X:1
 * Y:2 Z:3".
 */
#include "library/debug/ValueText.h"

namespace ValueText {

void AppendVector(std::string& out, Vec2 v) {
    out += "X:";
    NumberText::AppendShortest(out, v.x);
    out += " Y:";
    NumberText::AppendShortest(out, v.y);
}

void AppendVector(std::string& out, Vec3 v) {
    AppendVector(out, Vec2{v.x, v.y});
    out += " Z:";
    NumberText::AppendShortest(out, v.z);
}

}  // namespace ValueText
