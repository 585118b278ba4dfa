/*
 * Checks two ways of recolouring a character: moving one part's texture coordinates to another row
 * of a palette, and repainting one cell of that palette. The palette is a grid with a column for
 * each part and a row for each colour, every cell 0.2 of the texture on a side. The fixture builds
 * a mesh, renderer, palette and colorizer for each test; SetPartColor is judged by the mesh the
 * renderer holds afterwards, PaintPartColor by the palette's pixels. Expected coordinates are
 * worked out from a copy taken before any edit, so they do not depend on the previous step.
 */
#include "framework/GameEngineAnimatedCharacterMeshUVColorizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

constexpr int kParts = 5;
constexpr int kVerticesPerPart = 3;

// One triangle per part column, all in colour row 0. Part 1's triangle reaches the bottom and top edges
// of its cell, the others sit inside their cells.
std::shared_ptr<engine::Mesh> PaletteMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Body";
    for (int part = 0; part < kParts; ++part) {
        // Part 2, for example, starts at 0.4, which puts its corners at 0.45, 0.55 and 0.5 across.
        const float left = 0.2f * static_cast<float>(part);
        const bool edgeToEdge = part == 1;
        mesh->uv.push_back({left + 0.05f, edgeToEdge ? 0.0f : 0.05f});
        mesh->uv.push_back({left + 0.15f, edgeToEdge ? 0.0f : 0.05f});
        // The top corner at 0.2 lies exactly on the border with row 1, so taking the row from each
        // corner separately could tear the triangle apart.
        mesh->uv.push_back({left + 0.1f, edgeToEdge ? 0.2f : 0.15f});
        for (int corner = 0; corner < kVerticesPerPart; ++corner) {
            mesh->vertices.push_back({static_cast<float>(part), static_cast<float>(corner), 0});
            // Parts share no vertices: part p owns indices 3p to 3p + 2, the arithmetic by which
            // Moved and the tests find a part.
            mesh->triangles.push_back(part * kVerticesPerPart + corner);
        }
    }
    return mesh;
}

void ExpectUvNear(const std::vector<engine::Vector2>& actual, const std::vector<engine::Vector2>& expected) {
    // A fatal check ends only this helper, which keeps the loop from indexing past the shorter
    // list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << "uv " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << "uv " << i;
    }
}

// The texture coordinates expected after the part's triangle moved up by the given number of rows.
std::vector<engine::Vector2> Moved(const std::vector<engine::Vector2>& uv, int part, int rows) {
    std::vector<engine::Vector2> moved = uv;
    for (int corner = 0; corner < kVerticesPerPart; ++corner) {
        // Rows are counted from the part's place in uv, not from where an earlier call left it.
        // Three rows add 0.6; the horizontal coordinate stays.
        moved[static_cast<size_t>(part * kVerticesPerPart + corner)].y += 0.2f * static_cast<float>(rows);
    }
    return moved;
}

class MeshUVColorizer : public testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject& body = engine::SceneObject::Create("Body");
        renderer = &body.AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(sharedMesh);
        colorizer = &body.AddComponent<GameEngineAnimatedCharacterMeshUVColorizer>();
        // Set explicitly here; the fallback test at the end leaves these fields alone on its own
        // colorizer.
        colorizer->meshRenderer = renderer;
        // A uniform white makes any painted pixel stand out.
        palette->Fill(engine::Color::White());
        colorizer->paletteTexture = palette;
    }

    // Declared first, so it is constructed before the mesh and palette and destroyed after them.
    testkit::EngineHarness harness;
    std::shared_ptr<engine::Mesh> sharedMesh = PaletteMesh();
    // A copy by value that must stay below sharedMesh, because members are initialised in order of
    // declaration.
    const std::vector<engine::Vector2> originalUv = sharedMesh->uv;
    std::shared_ptr<engine::Texture2D> palette = std::make_shared<engine::Texture2D>(10, 10);
    engine::SkinnedMeshRenderer* renderer = nullptr;
    GameEngineAnimatedCharacterMeshUVColorizer* colorizer = nullptr;
};

TEST_F(MeshUVColorizer, MovesOnlyThePartsCoordinatesToTheChosenRow) {
    ASSERT_TRUE(colorizer->SetPartColor(2, 3));

    // Vertices 6 to 8 gain 0.6, so 0.05 becomes 0.65; comparing the whole list also shows that the
    // other twelve stayed put.
    ExpectUvNear(renderer->SharedMesh()->uv, Moved(originalUv, 2, 3));
    // The renderer now draws a copy of its own; every other figure on the shared mesh keeps its colours.
    EXPECT_NE(renderer->SharedMesh(), sharedMesh);
    EXPECT_EQ(renderer->SharedMesh()->triangles, sharedMesh->triangles);
    ExpectUvNear(sharedMesh->uv, originalUv);
}

TEST_F(MeshUVColorizer, MovesFromWhicheverRowThePartIsIn) {
    struct Step {
        int part;
        int color;
        // The distance from row 0, where the mesh starts, and not from the step before.
        int rowsFromStart;
    };
    // Part 1's triangle spans its whole cell, edges included, and must move as one piece.
    for (const Step& step : {Step{1, 2, 2}, Step{1, 3, 3}, Step{1, 0, 0}, Step{4, 1, 1}, Step{4, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "part " << step.part << " colour " << step.color);
        ASSERT_TRUE(colorizer->SetPartColor(step.part, step.color));
        // Fetched on each pass, because the first SetPartColor replaces the renderer's mesh.
        const auto& uv = renderer->SharedMesh()->uv;
        const auto expected = Moved(originalUv, step.part, step.rowsFromStart);
        for (int corner = 0; corner < kVerticesPerPart; ++corner) {
            const auto index = static_cast<size_t>(step.part * kVerticesPerPart + corner);
            EXPECT_NEAR(uv[index].y, expected[index].y, 1e-5f) << "corner " << corner;
        }
    }
    // Later edits go on in the same copy rather than copying again.
    const auto copy = renderer->SharedMesh();
    ASSERT_TRUE(colorizer->SetPartColor(0, 2));
    EXPECT_EQ(renderer->SharedMesh(), copy);
}

TEST_F(MeshUVColorizer, PaintingFillsExactlyThePartsCellAndUploads) {
    // Compared with a starting count, so uploads made during set-up do not matter.
    const int appliesBefore = palette->ApplyCount();
    ASSERT_TRUE(colorizer->PaintPartColor(1, 2, engine::Color::Red()));

    // Part 1 covers columns 2 and 3 of the 10 pixels; colour 2 covers rows 4 and 5 from the bottom.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inCell = x >= 2 && x < 4 && y >= 4 && y < 6;
            EXPECT_EQ(palette->GetPixel(x, y), inCell ? engine::Color::Red() : engine::Color::White())
                << "pixel " << x << "," << y;
        }
    }
    EXPECT_EQ(palette->ApplyCount(), appliesBefore + 1);
    // Painting changes the colour under the part and leaves the mesh coordinates as they were.
    ExpectUvNear(renderer->SharedMesh()->uv, originalUv);
}

TEST_F(MeshUVColorizer, IndicesOutOfRangeChangeNothing) {
    struct Case {
        int part;
        int color;
    };
    // Five parts of 0.2 and four colours by default.
    for (const Case& bad : {Case{-1, 0}, Case{5, 0}, Case{0, -1}, Case{0, 4}}) {
        SCOPED_TRACE(testing::Message() << "part " << bad.part << " colour " << bad.color);
        testkit::LogCapture log;
        const auto pixels = palette->GetPixels32();
        EXPECT_FALSE(colorizer->SetPartColor(bad.part, bad.color));
        EXPECT_FALSE(colorizer->PaintPartColor(bad.part, bad.color, engine::Color::Red()));
        // One warning for each of the two refused calls.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GameEngineAnimatedCharacterMeshUVColorizer: "));
        // The refusal has to come before the renderer is given its own copy.
        EXPECT_EQ(renderer->SharedMesh(), sharedMesh);
        ExpectUvNear(sharedMesh->uv, originalUv);
        EXPECT_EQ(palette->GetPixels32(), pixels);
    }
    // The highest valid pair still works, so the limits are not one too tight.
    EXPECT_TRUE(colorizer->SetPartColor(4, 3));
}

TEST_F(MeshUVColorizer, WithoutMeshOrTextureItWarnsAndDoesNothing) {
    testkit::LogCapture log;
    // The object has no character component to fall back on, so each call lacks the one thing it
    // needs: SetPartColor the mesh, PaintPartColor the texture.
    renderer->SetSharedMesh(nullptr);
    colorizer->paletteTexture = nullptr;
    EXPECT_FALSE(colorizer->SetPartColor(0, 1));
    EXPECT_FALSE(colorizer->PaintPartColor(0, 1, engine::Color::Red()));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_EQ(renderer->SharedMesh(), nullptr);
}

TEST_F(MeshUVColorizer, FallsBackToTheCharactersRendererAndTexture) {
    engine::SceneObject& figure = engine::SceneObject::Create("Figure");
    auto& character = figure.AddComponent<GameEngineAnimatedCharacter>();
    character.meshRenderer = renderer;
    character.customTexture = palette;
    // Its renderer and texture are left unset, so both have to come from the character on the same
    // object.
    auto& own = figure.AddComponent<GameEngineAnimatedCharacterMeshUVColorizer>();

    ASSERT_TRUE(own.SetPartColor(0, 1));
    ExpectUvNear(renderer->SharedMesh()->uv, Moved(originalUv, 0, 1));
    ASSERT_TRUE(own.PaintPartColor(0, 0, engine::Color::Blue()));
    EXPECT_EQ(palette->GetPixel(0, 0), engine::Color::Blue());
    // Cell 0,0 covers pixels 0 and 1 in each direction, which makes 2,2 the nearest diagonal pixel
    // outside it.
    EXPECT_EQ(palette->GetPixel(2, 2), engine::Color::White());
}

}  // namespace
}  // namespace courtrover
