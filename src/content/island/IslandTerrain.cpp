/*
 * Shapes the island as a grid of heights and colours and hands it to physics. Areas and single
 * places become discs of land, whose soft union gives each grid point its distance from the shore;
 * that distance, plus noise, gives the height. Peaks are then added far from the places, and
 * painting comes last because it reads the finished heights and slopes. Once the terrain is
 * installed, restingHeight and settleOnGround use it to stand objects on the ground or the sea
 * surface.
 */
#include "content/island/IslandTerrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/data/Json.h"
#include "platform/physics/Physics.h"

using engine::Vector3;

namespace island {

namespace {

constexpr float kCell = 2;
constexpr float kMargin = 30;         // sea beyond the outermost land
constexpr float kAreaRoom = 14;       // land beyond an area's outermost group
constexpr float kPlaceRoom = 11;      // land around a single place
constexpr float kPeakClearance = 34;  // no peak closer than this to a place

struct Disc {
    float x, z, r;
};

// Eases from 0 at a to 1 at b, flat at both ends. With a greater than b the ramp falls instead,
// which the peaks use; a and b must differ, or it divides by zero.
float smoothstep(float a, float b, float t) {
    t = std::clamp((t - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A fixed pseudo-random value in 0..1 for a lattice point.
float lattice(int x, int z, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates hash the same way every
    // time. The 24 bits kept at the end fit a float exactly.
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

// Smooth value noise in 0..1 with features `scale` apart.
float noise(float x, float z, float scale, uint32_t seed) {
    const float gx = x / scale, gz = z / scale;
    // Floor rather than a plain cast keeps the fraction in 0..1 for negative coordinates: -0.25
    // gives cell -1 and fraction 0.75.
    const int ix = static_cast<int>(std::floor(gx)), iz = static_cast<int>(std::floor(gz));
    const float u = smoothstep(0, 1, gx - static_cast<float>(ix)),
                v = smoothstep(0, 1, gz - static_cast<float>(iz));
    const float a = lattice(ix, iz, seed), b = lattice(ix + 1, iz, seed);
    const float c = lattice(ix, iz + 1, seed), d = lattice(ix + 1, iz + 1, seed);
    return (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
}

// How far inside the land a point lies (negative: out at sea), over the union of the discs.
float inland(const std::vector<Disc>& discs, float x, float z) {
    // A soft maximum, so that neighbouring discs merge into one rounded coast.
    constexpr float k = 3;
    float sum = 0, best = -1e9f;
    for (const Disc& d : discs) best = std::max(best, d.r - std::hypot(x - d.x, z - d.z));
    // Subtracting the best depth keeps every exponent at or below 0, so nothing overflows and the
    // sum is at least 1. Two discs equally deep at a point add 3 * ln 2, about 2.1, to the depth.
    // With no discs the result is minus infinity, which heightFor clamps to the sea floor.
    for (const Disc& d : discs) sum += std::exp((d.r - std::hypot(x - d.x, z - d.z) - best) / k);
    return best + k * std::log(sum);
}

// The ground meets sea level about 0.8 outside the zero line and bottoms out at -9. The shore
// climbs to 1.16 at 9 inland, and from 26 on the land is 1.76 plus the hills.
float heightFor(float inlandBy, float hills) {
    if (inlandBy < 0) return std::max(-9.0f, 0.35f + inlandBy * 0.45f);  // the sea floor falls away
    const float sand = 0.35f + std::min(inlandBy, 9.0f) * 0.09f;         // a pale shore ring
    return sand + smoothstep(9, 26, inlandBy) * (0.6f + hills);          // rolling grass inland
}

engine::Color hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255, static_cast<float>((rgb >> 8) & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, 1};
}

engine::Color mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Colours the ground: wet sand at the water line, dry sand above it, grass inland, rock on the
// heights and on steep ground.
void paint(engine::HeightField& field) {
    const engine::Color wet = hex(0xCDB784), dry = hex(0xE8D5A3), grass = hex(0x6A9A3A),
                        shade = hex(0x4E7A2A);
    const engine::Color rock = hex(0x8A8580), darkRock = hex(0x6E6A66);
    field.colors.resize(field.heights.size());
    for (int r = 0; r < field.rows; ++r)
        for (int c = 0; c < field.columns; ++c) {
            const float x = field.origin.x + static_cast<float>(c) * field.cellSize;
            const float z = field.origin.z + static_cast<float>(r) * field.cellSize;
            const float h = field.heightAt(c, r);
            // 0 on level ground, growing with the slope.
            const float steep = 1 - field.sampleNormal(x, z).y;
            engine::Color colour = h < kSeaLevel + 0.45f ? wet : dry;
            // Later layers cover earlier ones: sand turns to grass between heights 1 and 1.5, then
            // rock takes over. Hills alone stay below 3.4, so rock by height appears only on
            // peaks.
            colour = mix(colour, mix(grass, shade, noise(x, z, 9, 5)), smoothstep(1.0f, 1.5f, h));
            colour = mix(colour, mix(rock, darkRock, noise(x, z, 4, 9)),
                         std::max(smoothstep(4.5f, 6.0f, h), smoothstep(0.18f, 0.3f, steep)));
            field.colors[static_cast<size_t>(r * field.columns + c)] = colour;
        }
}

}  // namespace

engine::HeightField makeTerrain(const IslandLayout& layout, const std::vector<Vector3>& landPlaces) {
    std::vector<Disc> discs;
    std::vector<Vector3> places = landPlaces;
    for (const IslandArea& area : layout.areas) {
        float reach = 0;
        for (const IslandGroup& g : area.groups) {
            // Reach is the far edge of the outermost group: one at (6, 8) with radius 5 reaches
            // 15, giving the area a disc of radius 29.
            reach = std::max(reach, std::hypot(g.x, g.z) + g.radius);
            places.push_back({area.x + g.x, 0, area.z + g.z});
        }
        discs.push_back({area.x, area.z, reach + kAreaRoom});
        places.push_back({area.x, 0, area.z});
    }
    for (Vector3 p : landPlaces) discs.push_back({p.x, p.z, kPlaceRoom});

    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    if (!discs.empty()) {
        minX = maxX = discs[0].x;
        minZ = maxZ = discs[0].z;
    }
    for (const Disc& d : discs) {
        minX = std::min(minX, d.x - d.r), maxX = std::max(maxX, d.x + d.r);
        minZ = std::min(minZ, d.z - d.r), maxZ = std::max(maxZ, d.z + d.r);
    }
    engine::HeightField field;
    field.cellSize = kCell;
    // The origin is rounded down to a multiple of the cell size, so the margin is never cut short.
    // The extra column and row close the last cell, since heights sit on corners.
    field.origin = {std::floor((minX - kMargin) / kCell) * kCell, 0,
                    std::floor((minZ - kMargin) / kCell) * kCell};
    field.columns = static_cast<int>(std::ceil((maxX + kMargin - field.origin.x) / kCell)) + 1;
    field.rows = static_cast<int>(std::ceil((maxZ + kMargin - field.origin.z) / kCell)) + 1;

    // Rocky heights where no place is near: the points of the island (or just off its shore) that
    // lie farthest from every place.
    struct Peak {
        float x, z, height, radius;
    };
    std::vector<Peak> peaks;
    // Up to three peaks are sought on a grid of 4-unit steps. Each one found joins both the peaks
    // and the discs, so the next search keeps its distance from it, at least 44, and sees its
    // land.
    for (int attempt = 0; attempt < 3; ++attempt) {
        float bestScore = 0, bx = 0, bz = 0;
        for (float z = minZ; z <= maxZ; z += 4)
            for (float x = minX; x <= maxX; x += 4) {
                float clear = 1e9f;
                for (Vector3 p : places) clear = std::min(clear, std::hypot(x - p.x, z - p.z));
                for (const Peak& k : peaks) clear = std::min(clear, std::hypot(x - k.x, z - k.z) - 10);
                const float depth = inland(discs, x, z);
                if (clear < kPeakClearance || depth < -6) continue;
                // Depth counts only up to 10, so distance from the places dominates: 40 clear at
                // depth 3 scores 43, while 36 clear at depth 10 scores 46.
                const float score = clear + std::min(depth, 10.0f);
                if (score > bestScore) bestScore = score, bx = x, bz = z;
            }
        if (bestScore <= 0) break;
        // The radius of 30 is less than the clearance of 34, so a peak adds no height at any place
        // itself.
        peaks.push_back({bx, bz, 8 + 2.5f * static_cast<float>(attempt % 2), kPeakClearance - 4});
        // The bounds are not recomputed: a peak's centre lies within them, and its disc of 28 fits
        // in the margin of 30.
        discs.push_back({bx, bz, kPeakClearance - 6});  // the heights stand on land of their own
    }

    field.heights.resize(static_cast<size_t>(field.columns) * static_cast<size_t>(field.rows));
    for (int r = 0; r < field.rows; ++r)
        for (int c = 0; c < field.columns; ++c) {
            const float x = field.origin.x + static_cast<float>(c) * kCell;
            const float z = field.origin.z + static_cast<float>(r) * kCell;
            // Shifts the shore by at most 1.5 either way, so a single place, at least 11 inland at
            // its centre, stays dry.
            const float coast = (noise(x, z, 23, 7) - 0.5f) * 3;  // a ragged shore line
            const float hills = noise(x, z, 31, 11) * 1.6f;
            float h = heightFor(inland(discs, x, z) + coast, hills);
            for (const Peak& k : peaks) {
                // 1 at the summit, 0.5 at half the radius and 0 from the radius outwards.
                const float rise = smoothstep(k.radius, 0, std::hypot(x - k.x, z - k.z));
                h += k.height * rise * (0.85f + 0.3f * noise(x, z, 5, 3));
            }
            field.heights[static_cast<size_t>(r * field.columns + c)] = h;
        }
    paint(field);
    return field;
}

void installTerrain(const IslandLayout& layout, const std::vector<Vector3>& landPlaces) {
    struct Made {
        std::string layoutText;
        std::vector<Vector3> places;
        std::shared_ptr<const engine::HeightField> field;
    };
    static Made made;
    const std::string text = engine::json::write(layout);
    // The layout is compared as JSON text and the places in order, so reordered places also
    // rebuild the field. Physics is set up on every call, even when the field is reused.
    if (!made.field || made.layoutText != text || !(made.places == landPlaces)) {
        made = {text, landPlaces, std::make_shared<engine::HeightField>(makeTerrain(layout, landPlaces))};
    }
    engine::Physics::setGroundHeight({});
    engine::Physics::setTerrain(made.field);
    engine::Physics::setWaterLevel(kSeaLevel);
}

float restingHeight(float x, float z) {
    // Without ground at this point the sea level stands in; a sea floor at -4 also gives 0.
    const float ground = engine::Physics::groundHeight(x, z).value_or(kSeaLevel);
    return std::max(ground, kSeaLevel);
}

// Only objects exactly `depth` levels down are moved; their parents stay put, since moving both
// would lift the children twice. The ground height is added to the current one, so 1.5 over ground
// at 2 becomes 3.5, and a second call would add it again.
void settleOnGround(engine::GameObject& group, int depth) {
    for (int i = 0; i < group.transform().childCount(); ++i) {
        engine::GameObject* child = group.transform().getChild(i)->gameObject();
        if (depth > 1) {
            settleOnGround(*child, depth - 1);
            continue;
        }
        Vector3 p = child->transform().position();
        p.y += restingHeight(p.x, p.z);
        child->transform().setPosition(p);
    }
}

}  // namespace island
