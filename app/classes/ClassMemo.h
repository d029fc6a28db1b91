#pragma once
// An answer about a component that its class alone decides (what the autopilot takes it for,
// what the run report counts it as), worked out the first time a class is seen and then read
// back by the component's dynamic type: one lookup in place of a chain of casts on every
// component every frame.

#include <cstdint>
#include <typeinfo>

#include "app/classes/OpenTable.h"
#include "platform/Component.h"

template <class Answer, Answer (*Work)(const Component&)>
class ClassMemo {
public:
    const Answer& Of(const Component& component) {
        const std::type_info* type = &typeid(component);
        if (const Answer* known = _known.Find(type)) return *known;
        return _known.Insert(type, Work(component));
    }

private:
    struct TypeHash {
        std::uint64_t operator()(const std::type_info* type) const {
            return reinterpret_cast<std::uintptr_t>(type);
        }
    };
    // Equal classes may have more than one type_info object across shared libraries, which
    // costs an extra entry and nothing else.
    OpenTable<const std::type_info*, Answer, TypeHash> _known;
};
