#pragma once

#include <filesystem>
#include <string>

#include "frontend/core/Backend.h"

namespace frontend {

// The frame `backend` drew last, written as a PNG file; false with `error` saying why.
bool SaveScreenshot(Backend& backend, const std::filesystem::path& file, std::string& error);

}  // namespace frontend
