#pragma once
// An engine service that takes part in the frame: physics, tweens, navigation, input,
// rendering and the stores plug in here. Each hook is named after the phase of the frame it
// runs in; the frame loop calls them in the order of docs/architecture.md ("A frame"), for
// every service in the order they were added to the world (World::AddSystem).

class SceneNode;

namespace engine {

class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    // Phase 3, once per fixed step: motors move, trigger overlaps are diffed.
    virtual void PhysicsStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
    // Phase 4: this frame's joystick and pointer state.
    virtual void Input() {}
    // Phase 5, after EachFrame: navigation agents move their nodes; animators and particle
    // effects advance.
    virtual void AfterEachFrame(float deltaTime) { (void)deltaTime; }
    // Phase 7, after the routines of the frame and before LateFrame: tweens advance in scaled
    // time and their completion callbacks run.
    virtual void BeforeLateFrame(float deltaTime) { (void)deltaTime; }
    // Phase 10: draw (front end only).
    virtual void Render() {}
    // Scene::Destroy was called on the node or an ancestor: it goes at the end of the frame.
    // Services stop what must not happen to a doomed node meanwhile (a tween completing).
    virtual void NodeDestroyRequested(SceneNode& node) { (void)node; }
    // A node is being destroyed (after its components' Disabled, before their Destroyed).
    virtual void NodeDestroyed(SceneNode& node) { (void)node; }
    // A scene node was moved under another parent (SceneNode::SetParent): services that keep
    // what they found by looking up the tree (a renderer part's renderer, the UI's layout) find
    // it again for the moved subtree.
    virtual void NodeReparented(SceneNode& node) { (void)node; }
    // Around a Quitting or Paused dispatch: the save store commits its writes as one.
    virtual void BeginDispatch() {}
    virtual void EndDispatch() {}
};

}  // namespace engine
