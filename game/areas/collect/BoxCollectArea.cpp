/*
 * Enters the area in its registry at start and fills its slots with saved boxes on request.
 */
#include "game/areas/collect/BoxCollectArea.h"

#include "game/areas/collect/BoxCollectAreaHandler.h"
#include "game/framework/records/SBoxCollectAreaSettings.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void BoxCollectArea::Fields(FieldVisitor& visitor) {
    CollectArea::Fields(visitor);
    visitor.Field("boxCollectAreaSettings", boxCollectAreaSettings);
}

// Registers first, then lets the base start the update routine, which ends at once here.
void BoxCollectArea::Started() {
    BoxCollectAreaHandler::Instance().AddBoxCollectArea(*this);
    CollectArea::Started();
}

// Only the package machine fills a box collect area.
Routine BoxCollectArea::OnCollectAreaUpdate() {
    co_return;
}

void BoxCollectArea::AddInitBoxes(int boxCount) {
    if (boxCount <= 0) return;
    const Template* box = boxCollectAreaSettings ? boxCollectAreaSettings->BoxTemplate() : nullptr;
    if (!box) {
        Log::Error("BoxCollectArea " + Node().Name() + ": no BoxTemplate in boxCollectAreaSettings; the " +
                   std::to_string(boxCount) + " saved boxes cannot be made");
        return;
    }
    // Each box takes the first empty slot; with 8 free slots and 10 boxes, the last two find none
    // and AddCollectObject keeps them outside the slots.
    for (int n = 0; n < boxCount; ++n) AddCollectObject(Scene::Instantiate(*box));
}
