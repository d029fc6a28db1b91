/*
 * Keeps two name lists and a readiness flag as file-wide state, and draws random names and people
 * from them. Either initialisation empties the lists, fills them from files or text resources and
 * then raises the flag. A request tests the flag first, settles on a gender, given or drawn, and
 * picks a name from that gender's list. The lists and the flag are reset together by the teardown
 * hook.
 */
#include "library/people/PersonFactory.h"

#include <algorithm>
#include <filesystem>

#include "library/files/DataFileError.h"
#include "library/files/TextFile.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/TeardownHook.h"

namespace PersonFactory {
namespace {
std::vector<std::string> maleNames;
std::vector<std::string> femaleNames;
bool isInitialized = false;

TeardownHook endWithWorld{[] {
    maleNames.clear();
    femaleNames.clear();
    isInitialized = false;
}};

// Emptying the lists first means a source that fails to load leaves no names from an earlier
// initialisation behind.
void Begin() {
    isInitialized = false;
    maleNames.clear();
    femaleNames.clear();
}

void ReportMissing(std::string_view path, std::string_view which) {
    Log::Error(std::string(path) + " is Empty. " + std::string(which) + " name Initialization Failed.");
}

void ReadLines(std::string_view path, std::string_view which, std::vector<std::string>& into) {
    std::error_code ec;
    // With the error code overload, a failing check throws nothing and counts as a missing file.
    if (std::filesystem::exists(path, ec)) {
        try {
            into = TextFile::ReadAllLines(path);
            return;
        } catch (const DataFileError&) {
            // A folder or an unreadable file gives no names, like a missing one.
        }
    }
    ReportMissing(path, which);
}

void Split(std::string_view path, std::string_view which, const std::optional<std::string>& text,
           std::vector<std::string>& into) {
    if (!text) {
        ReportMissing(path, which);
        return;
    }
    std::string_view rest = *text;
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1))
        into.emplace_back(rest.substr(0, end));
    // What follows the last line feed is added even when empty: "Ann\nBea" gives two names,
    // "Ann\nBea\n" gives three, the last one empty.
    into.emplace_back(rest);
}

bool CheckInitialized() {
    if (!isInitialized) Log::Info("Not initialized. Initialization required.");
    return isInitialized;
}

// Negative bounds are raised to 0 before the draw, so -3 and 1 become 0 and 1, which yields 0 and
// therefore Male.
Gender GetRandomGender(int min, int max) {
    return Random::Range(std::max(0, min), std::max(0, max)) % 2 == 0 ? Gender::Male : Gender::Female;
}

std::optional<std::string> NameOf(Gender gender) {
    const std::vector<std::string>& names = gender == Gender::Female ? femaleNames : maleNames;
    // The index draw below needs at least one name: its range runs from 0 up to, but not
    // including, the size.
    if (names.empty()) return std::nullopt;
    return names[static_cast<std::size_t>(Random::Range(0, static_cast<int>(names.size())))];
}

std::optional<Person> PersonOf(Gender gender) {
    std::optional<std::string> name = NameOf(gender);
    if (!name) return std::nullopt;
    return Person(std::move(*name), gender);
}
}  // namespace

const std::vector<std::string>& MaleNames() {
    return maleNames;
}
const std::vector<std::string>& FemaleNames() {
    return femaleNames;
}

void Initialize(std::string_view femaleNamePath, std::string_view maleNamePath) {
    Begin();
    ReadLines(maleNamePath, "Male", maleNames);
    ReadLines(femaleNamePath, "Female", femaleNames);
    // Set even when both sources failed; requests then pass the check and get nothing from the
    // empty lists.
    isInitialized = true;
}

void InitializeWithResources(std::string_view femaleNamePath, std::string_view maleNamePath) {
    Begin();
    std::optional<std::string> female = Resources::LoadText(femaleNamePath);
    std::optional<std::string> male = Resources::LoadText(maleNamePath);
    Split(maleNamePath, "Male", male, maleNames);
    Split(femaleNamePath, "Female", female, femaleNames);
    isInitialized = true;
}

std::optional<Person> GetRandomPerson(int min, int max) {
    if (!CheckInitialized()) return std::nullopt;
    return PersonOf(GetRandomGender(min, max));
}

std::optional<Person> GetPersonByGender(Gender gender) {
    if (!CheckInitialized()) return std::nullopt;
    return PersonOf(gender);
}

std::optional<std::string> GetNameByGender(Gender gender) {
    if (!CheckInitialized()) return std::nullopt;
    return NameOf(gender);
}

std::optional<std::string> GetRandomName(int min, int max) {
    if (!CheckInitialized()) return std::nullopt;
    return NameOf(GetRandomGender(min, max));
}

}  // namespace PersonFactory
