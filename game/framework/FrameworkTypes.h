#pragma once
// Registers the framework's components and tuning records under their class names, so
// content can place and author them.

void RegisterFrameworkTypes();
