#pragma once
// What reading authored fields needs from the file being loaded: a place for errors and the
// resolution of asset paths and local ids. Each resolution reports its own failure (no such
// asset, a file that did not load, the wrong type) and answers nullptr.

#include <string>

#include "engine/json/JsonValueProblem.h"
#include "platform/Fields.h"

namespace engine {

class FieldScope {
public:
    virtual ~FieldScope() = default;
    virtual void Error(const JsonPointer& at, std::string what) = 0;
    // The problems of a value read at `at`, each at its place inside it; true when there were none.
    bool Report(const JsonPointer& at, const JsonValueProblems& problems) {
        for (const JsonValueProblem& problem : problems) Error(at / problem.at, problem.what);
        return problems.empty();
    }
    // The settings record or template at a content path ("templates/Box").
    virtual const Object* Asset(const std::string& path, FieldType type, const JsonPointer& at) = 0;
    // The node or component with a local id of the same file.
    virtual Object* Reference(const std::string& id, FieldType type, const JsonPointer& at) = 0;
};

}  // namespace engine
