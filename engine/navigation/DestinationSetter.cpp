/*
 * Steers the navigation agent on its own node towards a target node. A new target sets the
 * destination at once, and while enabled the setter is registered with the navigation system.
 * Without a world or that service, registering and leaving do nothing.
 */
#include "engine/core/World.h"
#include "engine/navigation/FieldCheck.h"
#include "engine/navigation/NavigationSystem.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Navigation.h"
#include "platform/SceneNode.h"

void DestinationSetter::SetTarget(SceneNode* node) {
    target = node;
    NavigationAgent* agent = Agent();
    // A null target sends nothing, so the agent keeps its last destination.
    if (node && agent) agent->SetDestination(node->Position());
}

NavigationAgent* DestinationSetter::Agent() const {
    // Looked up on each call rather than cached, so an agent added after the setter is found.
    return Node().GetComponent<NavigationAgent>();
}

void DestinationSetter::Enabled() {
    repathDistance = engine::CheckedField(repathDistance, engine::IsNotNegative(repathDistance), 0.0f,
                                          "destination setter", Node().Name(), "repathDistance", ">= 0");
    if (auto* system = engine::TryCurrentService<engine::NavigationSystem>()) system->AddSetter(*this);
}

// Not at Enabled: code that builds a drone may add the agent after the setter.
void DestinationSetter::Started() {
    if (!Agent())
        Log::Error("Navigation: the destination setter on '" + Node().Name() +
                   "' has no NavigationAgent on its node and steers nothing");
}

void DestinationSetter::Disabled() {
    if (auto* system = engine::TryCurrentService<engine::NavigationSystem>()) system->RemoveSetter(*this);
}

void DestinationSetter::Fields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("repathDistance", repathDistance);
}
