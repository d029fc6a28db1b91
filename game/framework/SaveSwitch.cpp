/*
 * Holds the game-wide save flag and remembers that the save file was deleted, so that a later quit
 * or pause also saves the inactive save objects.
 */
#include "game/framework/SaveSwitch.h"

#include "game/framework/LoadManager.h"
#include "game/framework/SaveObject.h"
#include "game/framework/SingletonLookup.h"
#include "platform/Fields.h"
#include "platform/Scene.h"

SaveSwitch& SaveSwitch::Instance() {
    static Ref<SaveSwitch> cache;
    // With false, duplicates are logged by type only, without their nodes.
    return singleton_lookup::FindOrCreateHidden<SaveSwitch>(cache, false);
}

void SaveSwitch::Fields(FieldVisitor& visitor) {
    visitor.Field("isSaveActive", isSaveActive);
}

void SaveSwitch::DeleteSaveFile() {
    LoadManager::ResetSaveFile();
    _saveFileDeleted = true;
}

void SaveSwitch::Quitting() {
    SaveWhatTheMomentMisses();
}

void SaveSwitch::Paused(bool paused) {
    (void)paused;
    SaveWhatTheMomentMisses();
}

// The save objects the moment reaches save themselves in the same commit.
void SaveSwitch::SaveWhatTheMomentMisses() {
    // While the switch is off the deletion stays remembered, so a later quit or pause with it on
    // still does the rewrite.
    if (!_saveFileDeleted || !isSaveActive) return;
    _saveFileDeleted = false;
    for (SceneNode* root : Scene::RootNodes())
        for (SaveObject* saver : root->GetComponentsInChildren<SaveObject>(true))
            if (!saver->IsActiveAndEnabled()) saver->SaveNow();
}
