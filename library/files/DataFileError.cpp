/*
 * Builds the exception's text as the path, a colon and the problem.
 */
#include "library/files/DataFileError.h"

DataFileError::DataFileError(std::string_view path, std::string_view problem)
    : std::runtime_error(std::string(path) + ": " + std::string(problem)) {}
