#pragma once
// Registers the library's components and settings records under their class names, so
// content can place and author them.

void RegisterLibraryTypes();
