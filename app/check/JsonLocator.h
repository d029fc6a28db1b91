#pragma once
// Where an authored value is written: the JSON pointer into the file that places it, for a
// finding to name the very place a designer edits.
//
// A blueprint is built from its file with nested templates expanded in place (a template's
// nodes and components first, then the instance's own), so a built node is found in its file
// by walking both trees together. Inside a nested template the file says only what its
// overrides set: a field there is found in the override that sets it, else the pointer names
// the instance that brings the component in.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentFile.h"
#include "platform/Component.h"
#include "platform/SettingsAsset.h"
#include "platform/Template.h"

class JsonLocator {
public:
    // `files` are the texts the blueprints and records were loaded from; they must outlive the
    // locator.
    explicit JsonLocator(const std::vector<engine::ContentFile>& files);
    ~JsonLocator();
    JsonLocator(const JsonLocator&) = delete;
    JsonLocator& operator=(const JsonLocator&) = delete;

    // The pointer of `field` of `component` in the file of `blueprint`, the blueprint that holds
    // it, as deep as that file writes it. `field` is a path below the component's fields
    // ("tutorialIndex", "tutorialObjects/3"); empty for the component itself. Empty when the
    // file is not known.
    std::string Where(const Template& blueprint, const Component& component,
                      std::string_view field = {}) const;
    // The same for a field of a settings record ("/fields/MoveSpeed").
    std::string Where(const SettingsAsset& record, std::string_view field = {}) const;

private:
    using json = nlohmann::json;
    using Pointer = json::json_pointer;

    // A node of a file and the built node it became. Outer instances append their own
    // children and components after a template's: `childrenAfter` and `componentsAfter` count
    // those that come after this node's own.
    struct Cursor {
        const json* j;
        Pointer at;
        const SceneNode* built;
        std::size_t childrenAfter = 0;
        std::size_t componentsAfter = 0;
    };
    struct Place {
        const json* value;
        Pointer at;
    };
    // What an id inside a template names: a node below the instance, or one of its components.
    struct Target {
        std::vector<std::size_t> path;
        std::optional<std::size_t> component;
    };

    const json* Document(std::string_view assetPath) const;
    std::optional<Place> ComponentIn(const Cursor& node, const std::vector<std::size_t>& below,
                                     const Component& component) const;
    std::optional<Place> OverrideFor(const Cursor& instance, const std::vector<std::size_t>& below,
                                     const Component& component) const;
    std::optional<Target> Resolve(const Cursor& instance, std::string_view id) const;
    std::optional<Target> Find(const Cursor& node, std::string_view id) const;

    std::map<std::string, const engine::ContentFile*, std::less<>> _files;
    mutable std::map<std::string, std::unique_ptr<json>, std::less<>> _parsed;
};
