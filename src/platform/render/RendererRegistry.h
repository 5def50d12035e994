#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class MeshRenderer;
class TerrainRenderer;

// The renderers switched on now (enabled, on an object active in the hierarchy), which a frame
// gathers instead of walking the scene tree. A renderer joins when it is switched on and leaves
// when it is switched off or destroyed, so the lists hold no renderer that is gone.
class RendererRegistry {
public:
    static constexpr size_t kNotListed = static_cast<size_t>(-1);

    // The mesh renderers switched on, in no fixed order.
    static const std::vector<MeshRenderer*>& meshes();
    // The terrain renderers switched on, in no fixed order.
    static const std::vector<TerrainRenderer*>& terrains();

    // Adds `renderer` to its list; one already listed stays listed once.
    static void join(MeshRenderer* renderer);
    static void join(TerrainRenderer* renderer);
    // Takes `renderer` off its list; one that is not listed is ignored.
    static void leave(MeshRenderer* renderer);
    static void leave(TerrainRenderer* renderer);
};

}  // namespace engine
