// Every shader stage is validated by the reference GLSL compiler in both dialects the renderer
// builds it in: a phone's GLSL ES 3.00 as well as the desktop's 3.30 core. Mesa on a desktop
// accepts things ES refuses (implicit conversions, missing precisions), so a window that runs
// here proves nothing about a phone.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "frontend/gl/Shaders.h"
#include "tests/support/TempFolder.h"

namespace frontend {
namespace {

struct Validation {
    int status = -1;
    std::string output;
};

Validation Validate(const std::filesystem::path& file) {
    Validation result;
    const std::string command = std::string(PACKYARD_GLSLANG_VALIDATOR) + " '" + file.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe)) result.output += chunk.data();
    result.status = pclose(pipe);
    return result;
}

TEST(ShaderDialects, EveryStageCompilesAsEs300AndAs330Core) {
    ASSERT_STRNE(PACKYARD_GLSLANG_VALIDATOR, "")
        << "glslangValidator was not found when the build was configured; install glslang-tools "
           "(scripts/deps)";
    const TempFolder folder;
    std::filesystem::create_directories(folder.Path());
    struct Dialect {
        ShaderDialect dialect;
        const char* name;
    };
    for (const Dialect& d :
         {Dialect{ShaderDialect::Es, "es300"}, Dialect{ShaderDialect::Desktop, "330core"}}) {
        for (const ShaderSource* source : shaders::All()) {
            for (const auto& [suffix, body] :
                 {std::pair{".vert", source->vertex}, std::pair{".frag", source->fragment}}) {
                // The validator tells the stage by the file's suffix.
                const std::filesystem::path file =
                    folder.Path() / (std::string(source->name) + "-" + d.name + suffix);
                std::ofstream(file) << ShaderPreamble(d.dialect) << body;
                const Validation v = Validate(file);
                EXPECT_EQ(v.status, 0)
                    << "shader \"" << source->name << "\" (" << suffix << ") as " << d.name << ":\n"
                    << v.output;
            }
        }
    }
}

}  // namespace
}  // namespace frontend
