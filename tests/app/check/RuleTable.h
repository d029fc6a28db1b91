#pragma once
// The frame of the rule tests: a small set of content files as JSON, a table of ways to break
// it, and the findings each way must give, file, JSON pointer and object included.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/check/CheckContext.h"
#include "app/check/rules/ContentRules.h"
#include "app/types/ContentTypes.h"
#include "engine/content/ContentLoader.h"

using RuleFiles = std::map<std::string, nlohmann::json>;

// The pieces of a fixture file: a component with its fields, and a node named by its id.
namespace fixture {
inline nlohmann::json Component(const char* type, nlohmann::json fields = nlohmann::json::object()) {
    return {{"type", type}, {"fields", std::move(fields)}};
}
inline nlohmann::json Node(const std::string& id, nlohmann::json components = nlohmann::json::array(),
                           nlohmann::json children = nlohmann::json::array()) {
    return {
        {"id", id}, {"name", id}, {"components", std::move(components)}, {"children", std::move(children)}};
}
}  // namespace fixture

struct RuleCase {
    std::string name;
    void (*breakIt)(RuleFiles& files);
    std::vector<std::string> findings;
};
inline void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}
inline std::string RuleCaseName(const testing::TestParamInfo<RuleCase>& param) {
    return param.param.name;
}

// The loader's errors, then what `rules` find, in order, as the check prints them.
inline std::vector<std::string> RuleFindings(const RuleFiles& files, std::initializer_list<CheckRule> rules) {
    RegisterContentTypes();
    engine::ResourceStore store;
    std::vector<engine::ContentFile> content;
    for (const auto& [path, doc] : files) content.push_back({path, doc.dump()});
    const engine::ContentReport report = engine::ContentLoader(store).Load(content);
    std::vector<std::string> out;
    for (const engine::ContentError& e : report.errors) out.push_back(e.Text());
    CheckContext check(store, "content", &content);
    for (CheckRule rule : rules) rule(check);
    for (const CheckFinding& f : check.Findings()) out.push_back(f.Text());
    return out;
}
