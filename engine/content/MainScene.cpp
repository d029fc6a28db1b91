#include "engine/content/MainScene.h"

#include <string>

#include "engine/content/ContentPaths.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace engine {

void BuildMainScene(int index) {
    if (index != 0) {
        Log::Error("there is no scene " + std::to_string(index) +
                   "; the content has the main scene (0) only");
        return;
    }
    const Template* scene = CurrentService<ResourceStore>().FindTemplate(kMainScenePath);
    if (!scene) {
        Log::Error("the main scene is not loaded; see the errors of scene.json");
        return;
    }
    SceneNode& holder = Scene::Instantiate(*scene);
    // Moving an active node to the root keeps it active, so this calls no lifecycle moment.
    while (holder.ChildCount() > 0) holder.Child(0).SetParent(nullptr, false);
    Scene::DestroyImmediate(holder);
}

}  // namespace engine
