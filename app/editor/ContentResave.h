#pragma once
// `packyard edit --resave [FOLDER]`: every content file of a folder loaded and written back
// through the editor's writer, in its layout. For designers who edit by hand and want their files
// in the layout the editor saves; on files in that layout it writes nothing. A file that does not
// load is left as it is, with its errors reported: its text may hold what a rewrite would lose
// (a key given twice).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"

struct ResaveResult {
    std::vector<std::string> rewritten;  // paths inside the folder, in path order
    std::size_t unchanged = 0;
    std::vector<engine::ContentError> errors;  // of files left as they were, and of failed writes

    bool Ok() const { return errors.empty(); }
};

ResaveResult ResaveContentFolder(const std::filesystem::path& folder);

// Resaves and prints what it did; 0 when every file loaded and was written, else 1.
int RunResave(const std::filesystem::path& folder);
