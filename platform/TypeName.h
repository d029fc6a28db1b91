#pragma once
// The class name of a type as the game and its content spell it ("LevelManager").

#include <string>
#include <typeinfo>

std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& TypeNameOf() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}
