#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/HeightField.h"
#include "platform/render/Material.h"
#include "platform/render/RendererRegistry.h"

namespace engine {

// Draws a height field as ground, at the field's own origin (the object's transform is not
// applied, so physics and drawing agree on heights). The renderer cuts it into chunks, culls them
// and draws far chunks coarser. Vertex colours come from the field's `colors`, else from height
// and slope (sand near the sea, grass above, rock on steep or high ground). Replacing `field`
// with a new pointer makes the renderer rebuild the ground; the field must not change in place.
class TerrainRenderer : public Component {
public:
    static constexpr TypeName<TerrainRenderer> kTypeName{"TerrainRenderer"};

    std::shared_ptr<const HeightField> field;
    std::shared_ptr<const Material> material;  // nullptr: the default lit ground material
    float seaLevel = 0;                        // world height of the water line, for the default colouring

    ~TerrainRenderer() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class RendererRegistry;
    size_t registrySlot_ = RendererRegistry::kNotListed;
};

}  // namespace engine
