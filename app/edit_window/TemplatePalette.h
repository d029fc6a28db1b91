#pragma once
// The palette of the templates folder: every template of the content, by its path. Adding one
// places an instance of it in the level, under the selected node's parent (or the level's root)
// at the point of the ground the view looks at, on the grid, and selects it.

#include <string>
#include <vector>

#include "app/edit_window/EditorContext.h"
#include "app/edit_window/PanelLayout.h"

class TemplatePalette {
public:
    void Draw(EditorContext& context, const PanelLayout& layout);

private:
    void Add(EditorContext& context, const std::string& path);

    std::string _chosen;
    std::string _filter;
};
