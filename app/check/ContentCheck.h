#pragma once
// The content check: loads the whole content and verifies the authored rules the game depends
// on (rules/ContentRules.h). `packyard check [content folder]` runs RunContentCheck.

#include <filesystem>
#include <string>
#include <vector>

#include "app/check/CheckFinding.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentReport.h"

struct CheckResult {
    engine::ContentReport load;          // errors of the loader: broken files
    std::vector<CheckFinding> findings;  // broken rules in what loaded

    bool Ok() const { return load.Ok() && findings.empty(); }
};

CheckResult CheckContentFolder(const std::filesystem::path& folder);
// The same for files in memory; `label` stands for the folder in file names.
CheckResult CheckContentFiles(const std::vector<engine::ContentFile>& files,
                              const std::string& label = "content");

// Prints every loader error and finding, one per line, then a summary line. Returns the exit
// status: 0 when the content is sound, 1 when anything is wrong. No world may be running.
int RunContentCheck(const std::filesystem::path& folder);
