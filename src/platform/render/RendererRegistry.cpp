#include "platform/render/RendererRegistry.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/TerrainRenderer.h"

namespace engine {
namespace {

// One list; each renderer keeps its place in it in `slot`. A leaving renderer's place is taken by
// the last one.
template <class T>
struct Listed {
    std::vector<T*> items;

    void join(T* r, size_t T::*slot) {
        if (r->*slot != RendererRegistry::kNotListed) return;
        r->*slot = items.size();
        items.push_back(r);
    }
    void leave(T* r, size_t T::*slot) {
        const size_t at = r->*slot;
        if (at == RendererRegistry::kNotListed || at >= items.size() || items[at] != r) return;
        T* last = items.back();
        items[at] = last;
        last->*slot = at;
        items.pop_back();
        r->*slot = RendererRegistry::kNotListed;
    }
};

// Kept for the whole run: a renderer destroyed late in the program's exit still finds its list.
Listed<MeshRenderer>& meshList() {
    static auto* list = new Listed<MeshRenderer>;
    return *list;
}

Listed<TerrainRenderer>& terrainList() {
    static auto* list = new Listed<TerrainRenderer>;
    return *list;
}

}  // namespace

const std::vector<MeshRenderer*>& RendererRegistry::meshes() {
    return meshList().items;
}

const std::vector<TerrainRenderer*>& RendererRegistry::terrains() {
    return terrainList().items;
}

void RendererRegistry::join(MeshRenderer* renderer) {
    meshList().join(renderer, &MeshRenderer::registrySlot_);
}

void RendererRegistry::join(TerrainRenderer* renderer) {
    terrainList().join(renderer, &TerrainRenderer::registrySlot_);
}

void RendererRegistry::leave(MeshRenderer* renderer) {
    meshList().leave(renderer, &MeshRenderer::registrySlot_);
}

void RendererRegistry::leave(TerrainRenderer* renderer) {
    terrainList().leave(renderer, &TerrainRenderer::registrySlot_);
}

}  // namespace engine
