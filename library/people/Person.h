#pragma once
// A placeholder character: a name and a gender.

#include <string>

#include "library/people/Gender.h"

class Person {
public:
    Person(std::string name, ::Gender gender) : _name(std::move(name)), _gender(gender) {}

    const std::string& Name() const { return _name; }
    ::Gender Gender() const { return _gender; }
    // "Name: Ann, Gender: Female".
    std::string ToString() const;

private:
    std::string _name;
    ::Gender _gender;
};
