#pragma once
// The library's crowd alone, tuned as the navigation system tunes it: agents walk rounds of
// spots on a grid they are given (the update, an arrival check, a new target for who has
// arrived), without nodes, setters or turning. The floor the engine's figures are compared with.

#include <DetourCrowd.h>

#include <memory>
#include <vector>

#include "platform/Math.h"

class dtNavMesh;

class RawCrowd {
public:
    // Each walk is a round of spots: the agent starts on the first and heads for the next,
    // back to the first after the last.
    using Round = std::vector<Vec3>;

    RawCrowd(const dtNavMesh& mesh, bool avoiding, const std::vector<Round>& rounds);

    void Step(float deltaTime);
    // Agents standing on the grid (the crowd's walking state, halted ones too).
    int Walking() const;
    int arrivals = 0;

private:
    struct Walker {
        int index;
        int leg;
        Vec3 goal;
    };
    dtPolyRef Nearest(Vec3 point, float nearest[3]) const;
    void Head(Walker& walker, Vec3 destination);

    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> _crowd;
    const std::vector<Round>& _rounds;
    std::vector<Walker> _walkers;
};
