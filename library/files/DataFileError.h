#pragma once
// The failure of a file the library reads or writes: the file's path, then what went wrong.

#include <stdexcept>
#include <string_view>

class DataFileError : public std::runtime_error {
public:
    DataFileError(std::string_view path, std::string_view problem);
};
