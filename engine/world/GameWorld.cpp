/*
 * Assembles a world from its setup: the seed goes to the world itself, the data folder to the two
 * stores and to analytics. Type registration is a separate step that touches no world, and
 * CreateGameWorld does not perform it, so a program that loads content needs both calls.
 */
#include "engine/world/GameWorld.h"

#include "engine/analytics/AnalyticsClient.h"
#include "engine/analytics/SocialSdkRecorder.h"
#include "engine/audio/AudioCues.h"
#include "engine/camera/CameraTypes.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/ResourceStore.h"
#include "engine/store/PrefsStoreSystem.h"
#include "engine/store/SaveStoreSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITypes.h"

namespace engine {

std::unique_ptr<World> CreateGameWorld(const GameWorldSetup& setup) {
    auto world = std::make_unique<World>(WorldOptions{.seed = setup.seed});
    // The sequence of these calls sets the order within a frame, so moving a line changes
    // behaviour.
    world->AddSystem<ResourceStore>();
    world->AddSystem<SaveStoreSystem>(setup.dataFolder);
    world->AddSystem<PrefsStoreSystem>(setup.dataFolder);
    world->AddSystem<PhysicsSystem>();
    world->AddSystem<UISystem>();
    world->AddSystem<NavigationSystem>();
    world->AddSystem<TweenSystem>();
    world->AddSystem<RenderSystem>();
    world->AddSystem<AudioCues>();
    // Analytics takes only the folder's path, while the stores take the DataFolder itself.
    world->AddSystem<AnalyticsClient>(setup.dataFolder.Path());
    world->AddSystem<SocialSdkRecorder>();
    return world;
}

void RegisterEngineTypes() {
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterCameraTypes();
    RegisterUITypes();
    RegisterRenderTypes();
}

}  // namespace engine
