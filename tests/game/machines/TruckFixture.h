/*
 * Supplies the truck tests with their content as JSON text held in memory. The list has one
 * settings record, a template carrying both handlers, and one template for each kind of truck.
 * Both handlers name the same settings record, by its path without the .json ending, and tests
 * place the templates by paths of that form. The two truck templates reuse ids such as "body" and
 * "target", so an id ties nodes together only within its own template.
 */
#pragma once
// A box truck and an item truck on 10 m of road, with their handlers: one second to drive
// either way, half a second to stand, three colours.

#include <vector>

#include "engine/content/ContentFile.h"

// ItemCount 4 matches the four box positions p0 to p3, so change them together. Target and leave
// points are siblings of the truck, not children, so they stay put while it drives. With linear
// easing, 10 m in one second puts a truck 5 m along after half a second.
inline std::vector<engine::ContentFile> TruckFixture() {
    return {
        {"settings/Trucks.json", R"({"type": "STruckSettings", "fields": {
            "ItemCount": 4, "MoveDuration": 1, "WaitDuration": 0.5, "ComingEase": "Linear", "LeavingEase": "Linear",
            "TruckColors": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]]}})"},
        {"templates/Handlers.json", R"({"nodes": [{"name": "Handlers", "components": [
            {"type": "BoxTruckHandler", "fields": {"boxTruckSettings": "settings/Trucks"}},
            {"type": "ItemTruckHandler", "fields": {"itemTruckSettings": "settings/Trucks"}}]}]})"},
        {"templates/BoxTruck.json", R"({"nodes": [{"name": "BoxTruckRig", "children": [
            {"id": "target", "name": "Target", "position": [2, 0, 0]},
            {"id": "leave", "name": "Leave", "position": [2, 0, 10]},
            {"id": "truck", "name": "Truck", "components": [
                {"type": "Renderer", "id": "body", "fields": {"mesh": 6, "colors": [[1, 1, 1, 1], [0.5, 0.5, 0.5, 1], [1, 1, 1, 1]]}},
                {"type": "BoxTruck", "fields": {"truckRenderer": "body", "truckRendererMaterialIndices": [0, 2],
                    "truckTargetPoint": "target", "truckLeavePoint": "leave",
                    "boxPositions": ["p0", "p1", "p2", "p3"], "needsText": "label", "needsTextObject": "label"}}],
             "children": [{"id": "p0", "name": "P0"}, {"id": "p1", "name": "P1"}, {"id": "p2", "name": "P2"},
                          {"id": "p3", "name": "P3"}, {"id": "label", "name": "Label", "components": [{"type": "TextLabel"}]}]}]}]})"},
        {"templates/ItemTruck.json", R"({"nodes": [{"name": "ItemTruckRig", "children": [
            {"id": "target", "name": "Target", "position": [-2, 0, 0]},
            {"id": "leave", "name": "Leave", "position": [-2, 0, 10]},
            {"id": "truck", "name": "Truck", "components": [
                {"type": "Renderer", "id": "body", "fields": {"mesh": 0}},
                {"type": "ItemTruck", "fields": {"truckRenderer": "body", "truckRendererMaterialIndices": [0],
                    "truckTargetPoint": "target", "truckLeavePoint": "leave", "itemPoint": "point"}}],
             "children": [{"id": "point", "name": "ItemPoint", "position": [0, 1, -2]}]}]}]})"},
    };
}
