/*
 * The game-facing side of an agent: it keeps the settings, destination and stopped flag on the
 * component and tells the NavigationSystem after each change. The system reads them back from the
 * agent, so a setter stores first and notifies second. Without a running system the values are
 * just kept, and the system picks up enabled agents when it is constructed.
 */
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/navigation/FieldCheck.h"
#include "engine/navigation/NavigationSystem.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Navigation.h"
#include "platform/SceneNode.h"

namespace {

// Setting a destination nearer than this to the current one keeps the current plan.
constexpr float kSameDestination = 1e-3f;

engine::NavigationSystem* System() {
    return engine::TryCurrentService<engine::NavigationSystem>();
}

NavigationAgentSettings Checked(const NavigationAgentSettings& settings, const std::string& name) {
    const NavigationAgentSettings d;
    NavigationAgentSettings s = settings;
    auto check = [&](float& value, bool ok, float fallback, std::string_view field, std::string_view limit) {
        value = engine::CheckedField(value, ok, fallback, "agent", name, field, limit);
    };
    // A bad speed falls back to 0, not to the default, so the agent stands still.
    check(s.maxSpeed, engine::IsNotNegative(s.maxSpeed), 0.0f, "maxSpeed", ">= 0");
    check(s.acceleration, engine::IsPositive(s.acceleration), d.acceleration, "acceleration", "> 0");
    check(s.radius, engine::IsPositive(s.radius), d.radius, "radius", "> 0");
    check(s.height, engine::IsPositive(s.height), d.height, "height", "> 0");
    check(s.stoppingDistance, engine::IsNotNegative(s.stoppingDistance), d.stoppingDistance,
          "stoppingDistance", ">= 0");
    check(s.turnSpeed, engine::IsNotNegative(s.turnSpeed), d.turnSpeed, "turnSpeed", ">= 0");
    return s;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void NavigationAgent::SetSettings(const NavigationAgentSettings& newSettings) {
    // Read before it is overwritten: Retune scales the current velocity by new over old, so going
    // from 2 to 3 multiplies it by 1.5.
    const float previousSpeed = settings.maxSpeed;
    settings = Checked(newSettings, Node().Name());
    if (auto* system = System()) system->Retune(*this, previousSpeed);
}

void NavigationAgent::SetMaxSpeed(float speed) {
    NavigationAgentSettings changed = settings;
    changed.maxSpeed = speed;
    SetSettings(changed);
}

void NavigationAgent::SetDestination(Vec3 point) {
    if (!IsFinite(point)) {
        Log::Error("Navigation: agent '" + Node().Name() +
                   "' was given a destination that is not a number; ignored");
        return;
    }
    // Also holds after arrival: setting the same point again leaves the agent arrived. Calling
    // ClearDestination in between makes it plan anew.
    if (_hasDestination && (point - _destination).SqrMagnitude() < kSameDestination * kSameDestination)
        return;
    _hasDestination = true;
    _destination = point;
    if (auto* system = System()) system->DestinationChanged(*this);
}

void NavigationAgent::ClearDestination() {
    _hasDestination = false;
    // With the flag down, the system's Plan halts the agent and forgets its goal.
    if (auto* system = System()) system->DestinationChanged(*this);
}

bool NavigationAgent::ReachedDestination() const {
    const auto* system = System();
    return system && system->HasReached(*this);
}

void NavigationAgent::SetStopped(bool stopped) {
    if (_stopped == stopped) return;
    _stopped = stopped;
    // Plan halts a stopped agent and requests the path again for a released one; an agent that had
    // arrived stays arrived.
    if (auto* system = System()) system->Plan(*this);
}

void NavigationAgent::Teleport(Vec3 point) {
    if (!IsFinite(point)) {
        Log::Error("Navigation: agent '" + Node().Name() +
                   "' was teleported to a point that is not a number; ignored");
        return;
    }
    // The node moves first because the system places the agent from the node's position. The
    // destination is kept, and an enabled agent plans towards it from the new place.
    Node().SetPosition(point);
    if (auto* system = System()) system->Teleported(*this);
}

Vec3 NavigationAgent::Velocity() const {
    auto* system = System();
    return system ? system->VelocityOf(*this) : Vec3{};
}

bool NavigationAgent::IsOnGrid() const {
    auto* system = System();
    return system && system->IsOnGrid(*this);
}

void NavigationAgent::Enabled() {
    // Loaded values have not been looked at yet.
    settings = Checked(settings, Node().Name());
    // Comes after the check, since joining copies the settings into the crowd.
    if (auto* system = System()) system->AddAgent(*this);
}

// The destination stays on the component, so enabling the agent again can resume it.
void NavigationAgent::Disabled() {
    if (auto* system = System()) system->RemoveAgent(*this);
}

// Values written through the visitor bypass Checked until Enabled runs.
void NavigationAgent::Fields(FieldVisitor& v) {
    v.Field("maxSpeed", settings.maxSpeed);
    v.Field("acceleration", settings.acceleration);
    v.Field("radius", settings.radius);
    v.Field("height", settings.height);
    v.Field("stoppingDistance", settings.stoppingDistance);
    v.Field("turnSpeed", settings.turnSpeed);
    v.Field("avoidOtherAgents", settings.avoidOtherAgents);
}
