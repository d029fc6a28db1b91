#include "app/cli/OutputFile.h"

#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"

std::string WriteOutputFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    engine::AtomicFile out(engine::DataFolder(folder), file.filename().string(), true);
    std::string error;
    if (!out.Write(bytes, error)) return file.generic_string() + ": " + error;
    return {};
}
