/*
 * Ties a terrain's place in the registry to its enabling, disabling and destruction.
 */
#include "platform/render/TerrainRenderer.h"

namespace engine {

TerrainRenderer::~TerrainRenderer() {
    RendererRegistry::leave(this);
}

void TerrainRenderer::onEnable() {
    RendererRegistry::join(this);
}

void TerrainRenderer::onDisable() {
    RendererRegistry::leave(this);
}

}  // namespace engine
