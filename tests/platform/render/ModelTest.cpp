/*
 * Checks the geometry behind the renderer: generated meshes, height fields and view matrices. Mesh
 * tests rely on validate(), which returns a description of the first problem, and on the winding
 * of the triangles. Height field tests share slope(), a small ramp whose heights can be worked out
 * by hand. Matrix tests project points with a known place relative to the viewer and check on
 * which side and at what depth they land.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/HeightField.h"
#include "platform/render/Matrix4.h"
#include "platform/render/Mesh.h"

namespace {

using engine::Color;
using engine::Mesh;
using engine::Vector3;

// Every face of a closed shape centred on its axis must face away from the shape's centre, or the
// renderer culls the outside and shows the inside.
TEST(MeshShapes, FacesPointOutwardsAndBoundsFit) {
    struct Case {
        const char* name;
        Mesh mesh;
        Vector3 center;
        Vector3 size;
    };
    Color c = Color::white();
    // Box, cylinder and cone stand on y = 0, so their centres lie above the origin. The cone's is
    // at a quarter of its height, 2 / 4 = 0.5.
    Case cases[] = {
        {"box", engine::makeBox({2, 3, 4}, c), {0, 1.5f, 0}, {2, 3, 4}},
        {"cylinder", engine::makeCylinder(1, 2, 7, c), {0, 1, 0}, {2, 2, 2}},
        {"cone", engine::makeCone(1, 2, 8, c), {0, 0.5f, 0}, {2, 2, 2}},
        {"sphere", engine::makeIcosphere(1, 1, c), {0, 0, 0}, {2, 2, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.mesh.validate(), "");
        for (size_t i = 0; i < k.mesh.indices.size(); i += 3) {
            Vector3 a = k.mesh.positions[k.mesh.indices[i]], b = k.mesh.positions[k.mesh.indices[i + 1]],
                    d = k.mesh.positions[k.mesh.indices[i + 2]];
            // The cross product follows the winding order of the corners. For a closed convex
            // shape it must point the same way as the line from the centre to the middle of the
            // face; swapping two indices would turn its sign.
            Vector3 n = Vector3::cross(b - a, d - a);
            Vector3 centroid = (a + b + d) / 3;
            EXPECT_GT(Vector3::dot(n, centroid - k.center), 0) << "face " << i / 3;
            // The stored normal drives the lighting and the winding drives the culling, so the two
            // must agree.
            EXPECT_GT(Vector3::dot(k.mesh.normals[k.mesh.indices[i]], n), 0) << "normal of face " << i / 3;
        }
        Vector3 size = k.mesh.bounds.max - k.mesh.bounds.min;
        // The tolerance allows for round shapes built from flat sides. With corners at radius 1,
        // seven sides can be as narrow as 1 + cos(180°/7), about 1.90, which is 0.10 short of 2.
        EXPECT_NEAR(size.x, k.size.x, 0.11f);
        EXPECT_NEAR(size.y, k.size.y, 0.11f);
        EXPECT_NEAR(size.z, k.size.z, 0.11f);
    }
}

TEST(MeshShapes, ValidateNamesWhatIsWrong) {
    Mesh good = engine::makePlane(1, 1, Color::white());
    struct Case {
        const char* name;
        void (*spoil)(Mesh&);
        const char* problem;
    };
    Case cases[] = {
        {"empty", [](Mesh& m) { m.indices.clear(); }, "mesh has no triangles"},
        {"partial triangle", [](Mesh& m) { m.indices.pop_back(); }, "index count is not a multiple of 3"},
        {"index out of range", [](Mesh& m) { m.indices[1] = 99; }, "index 99 is out of range"},
        {"short colours", [](Mesh& m) { m.colors.pop_back(); }, "colour count differs from vertex count"},
        {"short uvs", [](Mesh& m) { m.uvs.resize(1); }, "uv count differs from vertex count"},
    };
    for (const Case& k : cases) {
        // Each case spoils a fresh copy, so that exactly one defect is present and the expected
        // message is the one for it.
        Mesh m = good;
        k.spoil(m);
        EXPECT_EQ(m.validate(), k.problem) << k.name;
    }
}

TEST(MeshShapes, AppendMovesTintsAndKeepsIndicesPointingAtTheirOwnVertices) {
    Mesh model = engine::makeBox({1, 1, 1}, Color::white());
    Mesh top = engine::makeBox({1, 1, 1}, Color{1, 0.5f, 0.5f, 1});
    size_t before = model.positions.size();
    model.append(top, {0, 1, 0}, Color{0.5f, 1, 1, 1});
    EXPECT_EQ(model.validate(), "");
    // The added box is 1 high and moved up by 1, so its top is at 2, and the bounds must have
    // grown with it.
    EXPECT_FLOAT_EQ(model.bounds.max.y, 2);
    // Appended indices are shifted by the number of vertices already there; unshifted, they would
    // draw the first box again.
    EXPECT_GE(model.indices.back(), before);
    // The tint multiplies each channel: red is 1 * 0.5 and green is 0.5 * 1.
    EXPECT_FLOAT_EQ(model.colors.back().r, 0.5f);
    EXPECT_FLOAT_EQ(model.colors.back().g, 0.5f);
}

TEST(MeshShapes, FlatShadingGivesEachFaceItsOwnVertices) {
    Mesh shared;
    // The four sides of a pyramid without its base share five vertices. Flat shading needs three
    // for each face, 4 * 3 = 12, because a shared vertex can hold only one normal.
    shared.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0.5f, 1, 0.5f}};
    shared.indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    Mesh flat = engine::makeFlatShaded(shared);
    ASSERT_EQ(flat.vertexCount(), 12);
    EXPECT_EQ(flat.validate(), "");
    for (int f = 0; f < 4; ++f)
        for (int v = 1; v < 3; ++v) EXPECT_EQ(flat.normals[f * 3], flat.normals[f * 3 + v]);
    EXPECT_NE(flat.normals[0], flat.normals[3]);
}

engine::HeightField slope() {
    engine::HeightField f;
    f.columns = 3;
    f.rows = 2;
    f.cellSize = 2;
    // The field covers x from 10 to 14 and z from 20 to 22, and the origin's y of 1 is added to
    // each stored height.
    f.origin = {10, 1, 20};
    f.heights = {0, 2, 4, 0, 2, 4};  // rises 1 m per metre along x
    return f;
}

TEST(HeightFieldSampling, InterpolatesInsideAndClampsOutside) {
    engine::HeightField f = slope();
    ASSERT_TRUE(f.isValid());
    struct Case {
        float x, z, height;
    };
    // At x = 13.5 the ramp has risen 3.5, plus 1 for the origin gives 4.5. Points outside take the
    // height of the nearest edge: x = 99 counts as 14 and gives 5.
    for (Case k : {Case{10, 20, 1}, Case{11, 21, 2}, Case{13.5f, 20.5f, 4.5f}, Case{14, 22, 5}, Case{0, 0, 1},
                   Case{99, 21, 5}}) {
        EXPECT_NEAR(f.sampleHeight(k.x, k.z), k.height, 1e-5f) << k.x << "," << k.z;
    }
    Vector3 n = f.sampleNormal(12, 21);
    // A slope of 1 along x has the normal (-1, 1, 0), scaled to length 1.
    EXPECT_NEAR(n.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(n.y, std::sqrt(0.5f), 1e-4f);
}

TEST(HeightFieldSampling, FollowsTheDiagonalSplitOfEachCell) {
    engine::HeightField f;
    f.columns = f.rows = 2;
    f.heights = {0, 0, 0, 1};  // only the far corner raised
    // The cell is split from the low corner to the raised one, so the height is the smaller of x
    // and z. At the middle that gives 0.5, where blending all four corners would give 0.25 and the
    // other diagonal 0.
    EXPECT_NEAR(f.sampleHeight(0.75f, 0.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(f.sampleHeight(0.25f, 0.75f), 0.25f, 1e-5f);
    EXPECT_NEAR(f.sampleHeight(0.5f, 0.5f), 0.5f, 1e-5f);
}

TEST(HeightFieldSampling, AMisshapenFieldIsInvalidAndFlat) {
    engine::HeightField f = slope();
    f.heights.pop_back();
    EXPECT_FALSE(f.isValid());
    // The result is plain 0, without the origin's height of 1.
    EXPECT_EQ(f.sampleHeight(11, 21), 0);
    f = slope();
    f.colors.resize(2);
    EXPECT_FALSE(f.isValid());
}

TEST(ViewMatrices, APointAheadProjectsToTheCentreAndDepthGrowsWithDistance) {
    engine::Quaternion turned = engine::Quaternion::euler(0, 90, 0);  // looking along +x
    engine::Matrix4 vp =
        engine::Matrix4::perspective(60, 16.0f / 9, 0.5f, 100) * engine::Matrix4::view({1, 2, 3}, turned);
    Vector3 near = vp.project({3, 2, 3}), far = vp.project({60, 2, 3});
    EXPECT_NEAR(near.x, 0, 1e-5f);
    EXPECT_NEAR(near.y, 0, 1e-5f);
    EXPECT_LT(near.z, far.z);
    Vector3 right = vp.project({11, 2, 2});  // -z is to the right when looking along +x
    EXPECT_GT(right.x, 0);
    engine::Frustum f = engine::Frustum::fromMatrix(vp);
    EXPECT_TRUE(f.intersectsSphere({20, 2, 3}, 1));
    EXPECT_FALSE(f.intersectsSphere({-20, 2, 3}, 1));  // behind
    EXPECT_FALSE(f.intersectsSphere({300, 2, 3}, 1));  // beyond the far plane
    // The sphere's centre is 0.2 behind the eye, but its front reaches x = 1.8, past the near
    // plane at 1.5.
    EXPECT_TRUE(f.intersectsSphere({0.8f, 2, 3}, 1));  // reaching across the near plane
}

}  // namespace

namespace {

TEST(ViewMatrices, TheSunsOrthographicViewKeepsThePointsOfItsBoxInsideClipSpace) {
    Vector3 sun = Vector3{-0.45f, -0.75f, 0.5f}.normalized();
    Vector3 center{40, 0, 30};
    engine::Matrix4 vp = engine::Matrix4::orthographic(-50, 50, -50, 50, 0, 200) *
                         engine::Matrix4::lookAlong(center - sun * 100, sun, Vector3::up());
    Vector3 mid = vp.project(center);
    EXPECT_NEAR(mid.x, 0, 1e-4f);
    EXPECT_NEAR(mid.y, 0, 1e-4f);
    EXPECT_NEAR(mid.z, 0, 1e-4f);  // halfway along the light's 200 m
    Vector3 nearer = vp.project(center - sun * 50), farther = vp.project(center + sun * 50);
    EXPECT_LT(nearer.z, farther.z) << "depth grows away from the sun";
    Vector3 aside = vp.project(center + Vector3::cross(sun, Vector3::up()).normalized() * 60);
    // The offset is at right angles to the light and comes to 60 / 50 = 1.2 in clip space. Adding
    // both axes gives at least that, however the view is turned about the light.
    EXPECT_GT(std::fabs(aside.x) + std::fabs(aside.y), 1) << "60 m aside lies outside the 50 m box";
}

}  // namespace
