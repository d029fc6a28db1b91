#pragma once
// The debug GUI's commands of this frame (the utility library's watch list and its corner
// square) as ImGui draws them: buttons as black or white squares, labels as text in their
// rectangle, over everything else. The commands are in drawable pixels from the top-left.

#include <span>

#include "engine/ui/GuiPass.h"

struct ImDrawList;
struct ImFont;

namespace frontend {

// Pixels per line of a label whose style gives no size.
constexpr float kDefaultGuiFontSize = 26.0f;

void PaintGuiCommands(std::span<const engine::GuiPass::Command> commands, ImFont* font, ImDrawList& list);

}  // namespace frontend
