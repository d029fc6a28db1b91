#pragma once
// The autopilot's eyes. It looks at the running scene as a player looks at the screen: what a
// thing is, it tells from the component that makes it that thing (the way a player tells a
// zone from a truck by its look); what state it is in, only from what is shown: positions,
// whether it is there at all, the objects lying on it, the texts of labels and of the HUD.
// It never asks a game component for its state and never changes anything.

#include <vector>

#include "app/autopilot/Sight.h"
#include "platform/Object.h"

class TextLabel;

class SceneView {
public:
    // Fills `sight` anew; its lists keep their capacity from one look to the next.
    void Look(Sight& sight);

private:
    struct SeenNote {
        ObjectId id;
        Vec3 position;
    };
    void LookAtPlayer(Sight& sight);
    void ReadZonePrices(Sight& sight);
    bool IsLyingStill(ObjectId id, Vec3 position) const;

    std::vector<TextLabel*> _sceneLabels;
    // Notes seen at the previous look: a note that has not moved since is lying still.
    std::vector<SeenNote> _notesBefore;
    std::vector<SeenNote> _notesNow;
};
