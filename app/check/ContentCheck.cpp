#include "app/check/ContentCheck.h"

#include <cstdio>
#include <iterator>

#include "app/check/BrokenLinks.h"
#include "app/check/CheckContext.h"
#include "app/check/rules/ContentRules.h"
#include "app/cli/TerminalText.h"
#include "app/types/ContentTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/ContentLoader.h"

namespace {
// The check reads the content the way the game does, but with no world: blueprints only.
// `folderErrors` are those found before loading: files that could not be read, broken links.
CheckResult Check(const std::string& label, const std::vector<engine::ContentFile>& files,
                  std::vector<engine::ContentError> folderErrors) {
    RegisterContentTypes();
    engine::ResourceStore store;
    CheckResult result;
    result.load = engine::ContentLoader(store, label).Load(files);
    result.load.errors.insert(result.load.errors.begin(), std::make_move_iterator(folderErrors.begin()),
                              std::make_move_iterator(folderErrors.end()));
    // With nothing loaded the loader's errors say it all; every rule would only add that
    // something is missing.
    if (result.load.loadedAssets == 0 && !result.load.Ok()) return result;
    CheckContext check(store, label, &files);
    for (CheckRule rule : ContentRules()) rule(check);
    result.findings = check.Findings();
    return result;
}
}  // namespace

CheckResult CheckContentFolder(const std::filesystem::path& folder) {
    engine::ContentFolderFiles read = engine::ReadContentFolder(folder);
    for (engine::ContentError& error : BrokenLinks(folder)) read.errors.push_back(std::move(error));
    return Check(engine::ContentFolderLabel(folder), read.files, std::move(read.errors));
}

CheckResult CheckContentFiles(const std::vector<engine::ContentFile>& files, const std::string& label) {
    return Check(label, files, {});
}

int RunContentCheck(const std::filesystem::path& folder) {
    const CheckResult result = CheckContentFolder(folder);
    // Messages quote the content, and a broken file's bytes must not reach the terminal raw.
    for (const engine::ContentError& e : result.load.errors)
        std::printf("%s\n", TerminalText(e.Text()).c_str());
    for (const CheckFinding& f : result.findings) std::printf("%s\n", TerminalText(f.Text()).c_str());
    const std::size_t problems = result.load.errors.size() + result.findings.size();
    if (problems == 0) {
        std::printf("packyard check: %s is sound (%zu assets)\n", folder.generic_string().c_str(),
                    result.load.loadedAssets);
        return 0;
    }
    std::printf("packyard check: %zu problem%s in %s\n", problems, problems == 1 ? "" : "s",
                folder.generic_string().c_str());
    return 1;
}
