#pragma once
// An instantiable node tree (a prefab). Its nodes are blueprints: they get no lifecycle
// moments. Instantiating copies the tree into the scene and remaps every reference that
// points inside the template to the copy (Scene::Instantiate).

#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/SceneNode.h"

namespace detail {
struct TemplateAccess;
}  // namespace detail

class Template final : public Object {
public:
    // `name` is the template's content path ("templates/Box") or a name for code-built ones.
    explicit Template(std::string name);
    ~Template() override;
    // Its nodes point back at it, so a template stays where it was made.
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    SceneNode& Root() { return *_root; }
    const SceneNode& Root() const { return *_root; }

private:
    // The engine's one way in: taking new content into a running world's templates in place.
    friend struct detail::TemplateAccess;

    std::unique_ptr<SceneNode> _root;
};
