#pragma once
// The autopilot's eyes. It looks at the running scene as a player looks at the screen: what a
// thing is, it tells from the component that makes it that thing (the way a player tells a
// zone from a truck by its look); what state it is in, only from what is shown: positions,
// whether it is there at all, the objects lying on it, the texts of labels and of the HUD.
// It never asks a game component for its state and never changes anything.

#include <cstdint>
#include <vector>

#include "app/autopilot/ComponentClass.h"
#include "app/autopilot/Sight.h"
#include "app/classes/OpenTable.h"
#include "platform/Object.h"

class TextLabel;

class SceneView {
public:
    // Fills `sight` anew; its lists keep their capacity from one look to the next, and once
    // they and the tables here have grown a look allocates nothing.
    void Look(Sight& sight);

private:
    void See(Sight& sight, Component& component, bool playerSeen);
    void SeeNote(Sight& sight, const SceneNode& node);
    void SeeInTower(Sight& sight, const Component& component);
    int CountObjectsOn(const SceneNode& node);
    PlaceSight Place(const Component& area);
    // Whether the character is there.
    bool LookAtPlayer(Sight& sight);
    void ReadZonePrices(Sight& sight);
    void ReadTruckNeeds(Sight& sight);

    ComponentClasses _classes;
    std::vector<TextLabel*> _sceneLabels;
    // The need labels shown over box trucks at this look, with where each truck stands.
    struct ShownNeed {
        Vec3 position;
        int boxes;
    };
    std::vector<ShownNeed> _truckNeeds;
    // Where each note was at the previous look and at this one: a note that has not moved
    // since is lying still.
    struct IdHash {
        std::uint64_t operator()(ObjectId id) const {
            return (std::uint64_t{id.generation} << 32) | id.index;
        }
    };
    using NotePositions = OpenTable<ObjectId, Vec3, IdHash>;
    NotePositions _notesBefore;
    NotePositions _notesNow;
};
