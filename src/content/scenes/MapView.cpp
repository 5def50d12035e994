/*
 * Shows the island map with marks for the player, the stations and the goals. Each frame with a
 * renderer, `refresh` fetches a picture shared by all views, then walks the player and the
 * markers, taking marks from a pool by running index and placing them through the map frame the
 * picture was drawn with. Marks left over are hidden and kept for later frames.
 */
#include "content/scenes/MapView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/island/IslandTerrain.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/packages/minimap/MinimapMarker.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kPicturePixels = 512;

// Picture and frame belong together: marks placed with another frame would miss the drawn land.
// Holding the terrain keeps it alive, so a new one cannot appear at the same address and pass for
// the old in the comparison.
struct DrawnMap {
    std::shared_ptr<const engine::HeightField> terrain;
    island::MapFrame frame;
    std::shared_ptr<engine::Sprite> picture;
};

// The picture of the terrain now in use, drawn on first use and kept while the terrain stays.
const DrawnMap& drawnMap() {
    static DrawnMap drawn;
    const std::shared_ptr<const engine::HeightField>& terrain = engine::Physics::terrain();
    // Without a terrain the last picture stays. Before the first one the picture is null, and
    // `refresh` then does nothing.
    if (terrain && terrain != drawn.terrain) {
        drawn.terrain = terrain;
        drawn.frame = island::mapFrameOf(*terrain, island::kSeaLevel);
        drawn.picture =
            island::drawIslandMap(*terrain, drawn.frame, island::kSeaLevel, kPicturePixels, "Map/Island");
    }
    return drawn;
}

}  // namespace

bool MapView::isStation(const std::string& icon) {
    return icon == "Campfire" || icon == "StorageBox" || icon == "TanningRack" || icon == "Boat" ||
           icon == "Shelter";
}

void MapView::start() {
    // Read once; `refresh` filters the markers by this copy.
    mission_ = keys::mission.get();
}

void MapView::update() {
    if (engine::Renderer::current()) refresh();
}

void MapView::refresh() {
    const DrawnMap& drawn = drawnMap();
    if (!drawn.picture) return;
    frame_ = drawn.frame;
    if (auto* image = getComponent<engine::Image>(); image && image->sprite != drawn.picture) {
        image->sprite = drawn.picture;
        image->color = engine::Color::white();
    }

    size_t shown = 0;
    if (GameObject* p = player.get(); p && p->activeInHierarchy()) {
        GameObject* m = mark(shown++, "Mark-Player", "Hud/Map/Player", playerSize);
        place(*m, p->transform().position());
        // The arrow points up at north; the interface turns counter-clockwise.
        const Vector3 ahead = p->transform().forward();
        // The angle from north, the z axis, towards east, the x axis. Facing east gives 90, and
        // the minus sign turns the arrow clockwise to point right.
        const float heading = std::atan2(ahead.x, ahead.z) * 180 / 3.14159265f;
        m->transform().setLocalEulerAngles({0, 0, -heading});
    }
    for (engine::MinimapMarker* marker : engine::MinimapMarker::all()) {
        if (!marker->shown || !marker->gameObject()->activeInHierarchy()) continue;
        // A marker with no missions listed shows in every mission.
        if (!marker->missions.empty() &&
            std::find(marker->missions.begin(), marker->missions.end(), mission_) == marker->missions.end())
            continue;
        const bool station = isStation(marker->icon);
        GameObject* m = mark(shown++, station ? "Mark-Station" : "Mark-Goal",
                             station ? "Hud/Map/Station" : "Hud/Map/Goal", markSize);
        place(*m, marker->gameObject()->transform().position());
        // The pooled object may have been the player's arrow in an earlier frame and still be
        // turned.
        m->transform().setLocalEulerAngles({0, 0, 0});
    }
    for (size_t i = shown; i < marks_.size(); ++i)
        if (GameObject* m = marks_[i].get()) m->setActive(false);
}

std::vector<GameObject*> MapView::shownMarks() const {
    std::vector<GameObject*> out;
    // Looks at the mark's own flag, so marks count even while a parent is hidden.
    for (const auto& m : marks_)
        if (m && m->activeSelf()) out.push_back(m.get());
    return out;
}

GameObject* MapView::mark(size_t index, const char* name, const char* picture, float size) {
    while (marks_.size() <= index) {
        GameObject* m = GameObject::create("Mark", &gameObject()->transform());
        engine::RectTransform::of(*m);
        auto* image = m->addComponent<engine::Image>();
        image->raycastTarget = false;
        image->preserveAspect = true;
        marks_.emplace_back(m);
        // The player's mark, the first, stays over the others.
        if (GameObject* first = marks_.front().get(); first && first != m) first->transform().setAsLastSibling();
    }
    // Nothing changes in a frame where the mark stays what it was.
    GameObject* m = marks_[index].get();
    if (m->name() != name) m->setName(name);
    if (!m->activeSelf()) m->setActive(true);
    auto* image = m->getComponent<engine::Image>();
    // The sprite's name is compared with the path, so loading happens only when the kind of mark
    // changes.
    if (!image->sprite || image->sprite->name != picture)
        image->sprite = engine::Resources::load<engine::Sprite>(picture);
    engine::RectTransform& r = engine::RectTransform::of(*m);
    if (!(r.sizeDelta() == Vector2{size, size})) r.setSizeDelta({size, size});
    return m;
}

void MapView::place(GameObject& mark, Vector3 world) {
    const Vector2 at = frame_.toMap(world.x, world.z);
    const Vector2 size = engine::RectTransform::of(*gameObject()).rect().size();
    // A goal beyond the map's edge keeps to the edge, pointing the way.
    const float u = std::clamp(at.x, 0.0f, 1.0f), v = std::clamp(at.y, 0.0f, 1.0f);
    engine::RectTransform& r = engine::RectTransform::of(mark);
    r.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Map fractions run from 0 to 1 and the anchor is the centre. On a map 400 wide, 0.75 gives x
    // = 100, and 1.3 is clamped to 1 and gives 200, the right edge.
    r.setAnchoredPosition({(u - 0.5f) * size.x, (v - 0.5f) * size.y});
}
