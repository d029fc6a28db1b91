/*
 * Builds the template's root node, marked so it stays outside the scene.
 */
#include "platform/Template.h"

Template::Template(std::string name) : _root(new SceneNode(name)) {
    SetName(std::move(name));
    _root->_template = this;
}

Template::~Template() = default;
