#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RendererRegistry.h"

namespace engine {

class GameObject;

// Gives its object a look: a mesh drawn with a material at the object's world transform, while the
// object is active in the hierarchy and this component is enabled. Renderers never change game
// state; game code may swap `mesh`, `material` or `tint` at any time (the next frame shows it).
// Objects sharing one mesh and one material pointer are drawn together in one instanced call.
class MeshRenderer : public Component {
public:
    static constexpr TypeName<MeshRenderer> kTypeName{"MeshRenderer"};

    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;  // nullptr draws with a plain white material
    Color tint = Color::white();               // per object, multiplied into the material colour
    bool castShadows = true;
    // Beyond this distance from the camera the object is not drawn (0: the quality level's draw
    // distance). Small props set a short one.
    float maxDrawDistance = 0;

    // Adds a MeshRenderer to `object` with the mesh and material loaded through Resources by path
    // ("" material: plain white); an unknown path logs a line and leaves that part empty.
    static MeshRenderer* attach(GameObject* object, const std::string& meshPath,
                                const std::string& materialPath = "");
    // Adds a MeshRenderer with a mesh and material made in code.
    static MeshRenderer* attach(GameObject* object, std::shared_ptr<const Mesh> mesh,
                                std::shared_ptr<const Material> material = nullptr);

    ~MeshRenderer() override;
    void onEnable() override;
    void onDisable() override;

    // True when `mesh` is set and drawable. A mesh is validated when it first shows up here (a
    // broken one logs its fault once), not on every frame.
    bool hasDrawableMesh();

private:
    friend class RendererRegistry;
    size_t registrySlot_ = RendererRegistry::kNotListed;
    std::weak_ptr<const Mesh> checkedMesh_;  // the mesh `meshDrawable_` was found for
    bool meshDrawable_ = false;
};

}  // namespace engine
