#pragma once
// The content as it stands in the editor, the open document's unsaved text included, loaded
// into a world's resource store: what the editor's view shows and what play from here plays.

#include "app/editor/EditSession.h"
#include "engine/content/ContentReport.h"
#include "engine/core/World.h"

engine::ContentReport LoadEditedContent(const EditSession& session, engine::World& world);
