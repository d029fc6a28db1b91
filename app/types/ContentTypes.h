#pragma once
// Registers every class the content may name: each library's registration function, called
// once here so the game, the check and the tools know the same types.

void RegisterContentTypes();
