#pragma once
// Builds the blueprint node tree of a template, level or scene file.
//
// A node instancing another template is expanded in place: the other template's nodes are
// built again into this blueprint (its ids prefixed with the instance's id and "/"), then the
// instance's own placement, overrides, components and children are applied. The blueprint is
// flat, so instantiating it remaps every reference inside it, nested ones included.
//
// Building happens in two steps per file: first every node and component (so every id is
// known), then every authored field, in the order base template first and overrides after.

#include <vector>

#include "engine/content/StagedContent.h"

namespace engine {

class TemplateBuilder {
public:
    explicit TemplateBuilder(StagedContent& content) : _content(content) {}

    // Builds `file` unless it is built already, first building every template it instantiates.
    void Build(StagedFile& file);

private:
    class FileBuild;

    StagedContent& _content;
    std::vector<const StagedFile*> _building;  // the chain of instances being expanded, for cycles
};

}  // namespace engine
