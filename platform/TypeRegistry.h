#pragma once
// The names content uses for classes. Every library registers the component and settings
// record classes it defines, under their class names, in one registration function of its
// own that the program calls at start-up:
//
//   void RegisterFrameworkTypes() {
//       TypeRegistry::Component<LevelManager>("LevelManager");
//       TypeRegistry::Settings<SMoneySettings>("SMoneySettings");
//   }
//
// Registering the same class under the same name again changes nothing, so any number of
// worlds and tests may call a registration function. The table is process-wide type
// knowledge, not world state: it survives world teardown on purpose.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/SceneNode.h"
#include "platform/SettingsAsset.h"
#include "platform/TypeName.h"

class TypeRegistry {
public:
    struct ComponentType {
        std::string name;
        std::type_index type;
        // Adds a default-constructed component of the class to `node`.
        ::Component& (*add)(SceneNode& node);
    };
    struct SettingsType {
        std::string name;
        std::type_index type;
        std::unique_ptr<SettingsAsset> (*create)();
    };

    template <class T>
    static void Component(std::string_view name) {
        static_assert(std::is_base_of_v<::Component, T> && !std::is_abstract_v<T>,
                      "only concrete component classes can be placed by content");
        Add(Table().components,
            ComponentType{std::string(name), typeid(T),
                          [](SceneNode& node) -> ::Component& { return node.AddComponent<T>(); }});
    }
    template <class T>
    static void Settings(std::string_view name) {
        static_assert(std::is_base_of_v<SettingsAsset, T> && !std::is_abstract_v<T>,
                      "only concrete settings record classes can be authored");
        Add(Table().settings,
            SettingsType{std::string(name), typeid(T),
                         []() -> std::unique_ptr<SettingsAsset> { return std::make_unique<T>(); }});
    }

    static const ComponentType* FindComponent(std::string_view name) {
        return Find(Table().components, name);
    }
    static const SettingsType* FindSettings(std::string_view name) { return Find(Table().settings, name); }
    static const std::vector<ComponentType>& Components() { return Table().components; }
    static const std::vector<SettingsType>& SettingsTypes() { return Table().settings; }

    // The name content uses for the object's class; the C++ name for classes nobody registered
    // (templates, nodes).
    static std::string NameOf(const Object& object) {
        const std::type_index type = typeid(object);
        for (const ComponentType& c : Table().components)
            if (c.type == type) return c.name;
        for (const SettingsType& s : Table().settings)
            if (s.type == type) return s.name;
        return DemangledName(typeid(object));
    }

private:
    struct Tables {
        std::vector<ComponentType> components;
        std::vector<SettingsType> settings;
    };
    static Tables& Table() {
        static Tables tables;
        return tables;
    }

    template <class Entry>
    static const Entry* Find(const std::vector<Entry>& entries, std::string_view name) {
        auto it =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
        return it == entries.end() ? nullptr : &*it;
    }

    // One name per class and one class per name: content and the overlay translate both ways.
    template <class Entry>
    static void Add(std::vector<Entry>& entries, Entry entry) {
        for (const Entry& e : entries) {
            if (e.name == entry.name && e.type == entry.type) return;
            if (e.name == entry.name || e.type == entry.type) {
                std::fprintf(
                    stderr,
                    "broken rule: type name \"%s\" registered for two classes, or a class under two names\n",
                    entry.name.c_str());
                std::abort();
            }
        }
        entries.push_back(std::move(entry));
    }
};
