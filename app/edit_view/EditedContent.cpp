#include "app/edit_view/EditedContent.h"

#include "engine/content/ContentLoader.h"
#include "engine/resources/ResourceStore.h"

engine::ContentReport LoadEditedContent(const EditSession& session, engine::World& world) {
    auto& store = world.Service<engine::ResourceStore>();
    engine::ContentReport report =
        engine::ContentLoader(store, session.Library().Label()).Load(session.Built().files);
    // Text resources (the person factory's name lists) are read from the folder on demand.
    store.SetTextFolder(session.Library().Folder());
    return report;
}
