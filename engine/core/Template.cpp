#include "platform/Template.h"

#include "engine/core/SceneNodeAccess.h"

Template::Template(std::string name) : _root(detail::SceneNodeAccess::CreateTemplateRoot(name, *this)) {
    SetName(std::move(name));
}

Template::~Template() = default;
