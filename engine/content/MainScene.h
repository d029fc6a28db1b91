#pragma once
// Builds the main scene (scene 0) from the content's scene.json, for World::SetSceneBuilder:
//
//   world.SetSceneBuilder(engine::BuildMainScene);
//   world.BuildScene(0);
//
// The scene's nodes become root nodes of the scene, in file order. They are instantiated as
// one tree, so references between them are remapped to the copies and every component sees
// the whole scene active from its first Created.

namespace engine {

// Uses the current world's resource store; a missing scene or another index is logged.
void BuildMainScene(int index);

}  // namespace engine
