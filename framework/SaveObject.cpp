#include "framework/SaveObject.h"

#include "framework/RuntimeEditor.h"

void SaveObject::Quitting() {
    SaveIfActive();
}

void SaveObject::Paused(bool paused) {
    (void)paused;
    SaveIfActive();
}

void SaveObject::SaveIfActive() {
    if (RuntimeEditor::Instance().isSaveActive) SaveGame();
}
