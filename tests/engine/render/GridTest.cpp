/*
 * Checks how a grid turns cells into positions and back, and how a tile map stores tiles and
 * reports its bounds. The fixture hangs the map under a grid placed at (10, 20, 0), so a world
 * result that skipped the grid's transform would show. Tiles are built from pieces of one shared
 * texture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Grid.h"
#include "engine/render/TileMap.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class GridTest : public testing_support::EngineTest {
 protected:
  GridTest() {
    Object* root = runtime().CreateObject("Grid");
    root->GetTransform().SetPosition({10, 20, 0});
    grid_ = root->AddComponent<Grid>();
    map_ = runtime().CreateObject("Water", root)->AddComponent<TileMap>();
    water_ = std::make_shared<Texture>("water", 800, 600);
  }
  // Cuts the piece at column x and row y; 80 x 60 pixels at 80 a unit make it 1 x 0.75 units, with
  // the pivot at its centre.
  std::shared_ptr<Sprite> Piece(int x, int y) {
    return Sprite::Cut(water_, Rect{80.0f * x, 60.0f * y, 80, 60}, {0.5f, 0.5f}, 80);
  }
  Grid* grid_;
  TileMap* map_;
  std::shared_ptr<Texture> water_;
};

TEST_F(GridTest, CellsAndLocalPositionsWithSizeGapAndFractions) {
  grid_->SetCellSize({2, 1, 0});
  grid_->SetCellGap({0.5f, 0, 0});
  // Cells repeat every size plus gap: 3 * (2 + 0.5) = 7.5.
  EXPECT_EQ(grid_->CellToLocal({3, -2, 0}), (Vector3{7.5f, -2, 0}));
  // The fraction runs over the cell's size and not over the gap: 7.5 + 0.5 * 2 = 8.5, where 3.5 *
  // 2.5 would give 8.75.
  EXPECT_EQ(grid_->CellToLocalInterpolated({3.5f, 0.5f, 0}),
            (Vector3{8.5f, 0.5f, 0}));  // centre of cell (3, 0)
  EXPECT_EQ(grid_->GetCellCenterLocal({3, 0, 0}), (Vector3{8.5f, 0.5f, 0}));
  struct Case {
    Vector3 local;
    Vector3Int cell;
  };
  // Cells are found by rounding down, so -0.01 belongs to cell -1; truncating would put it in cell
  // 0. With a cell size of 0 in z, any depth here stays in cell 0.
  for (const Case& c :
       {Case{{0, 0, 0}, {0, 0, 0}}, Case{{2.4f, 0.99f, 5}, {0, 0, 0}},  // in the gap: the cell before
        Case{{2.5f, 1, 0}, {1, 1, 0}}, Case{{-0.01f, -0.01f, 0}, {-1, -1, 0}}})
    EXPECT_EQ(grid_->LocalToCell(c.local), c.cell) << c.local;
  EXPECT_EQ(grid_->CellToWorld({1, 1, 0}), (Vector3{12.5f, 21, 0}));
  EXPECT_EQ(grid_->WorldToCell({12.6f, 21.5f, 0}), (Vector3Int{1, 1, 0}));
  EXPECT_EQ(grid_->GetCellCenterWorld({0, 0, 0}), (Vector3{11, 20.5f, 0}));
}

// The map reuses one tile and changes its sprite before every set.
TEST_F(GridTest, PutCopiesTheTilesLookAtThatMoment) {
  Tile shared;
  shared.sprite = Piece(0, 0);
  map_->Put({0, 0, 0}, shared);
  shared.sprite = Piece(1, 0);
  shared.color = Color::Red();
  map_->Put({1, 0, 0}, shared);
  EXPECT_EQ(map_->SpriteAt({0, 0, 0})->GetRect(), (Rect{0, 0, 80, 60}));
  EXPECT_EQ(map_->SpriteAt({1, 0, 0})->GetRect(), (Rect{80, 0, 80, 60}));
  // The first cell keeps the default white, though the shared tile has turned red since.
  EXPECT_EQ(map_->TileAt({0, 0, 0})->color, Color::White());
  EXPECT_EQ(map_->TileAt({1, 0, 0})->color, Color::Red());
  EXPECT_TRUE(map_->Has({1, 0, 0}));
  EXPECT_FALSE(map_->Has({2, 0, 0}));
  EXPECT_FALSE(map_->TileAt({2, 0, 0}).has_value());
  EXPECT_EQ(map_->SpriteAt({2, 0, 0}), nullptr);
  map_->Clear();
  EXPECT_EQ(map_->Count(), 0u);
  EXPECT_FALSE(map_->Has({0, 0, 0}));
}

TEST_F(GridTest, CellBoundsAreTheAuthoredOnesGrownByEverySetCell) {
  map_->SetAuthoredBounds({{0, 0, 0}, {10, 8, 1}});
  Tile tile{Piece(0, 0)};
  map_->Put({3, 3, 0}, tile);
  EXPECT_EQ(map_->CellBounds(), (BoundsInt{{0, 0, 0}, {10, 8, 1}}));
  map_->Put({-2, 9, 0}, tile);
  // Cell (-2, 9) fills y 9 to 10, so x now runs from -2 to 10 and y from 0 to 10.
  EXPECT_EQ(map_->CellBounds(), (BoundsInt{{-2, 0, 0}, {12, 10, 1}}));
  EXPECT_EQ(map_->CellBounds().Max(), (Vector3Int{10, 10, 1}));
  map_->Clear();
  EXPECT_EQ(map_->CellBounds(), map_->AuthoredBounds());

  TileMap* bare = runtime().CreateObject("Fog")->AddComponent<TileMap>();  // no authored bounds, no grid
  bare->Put({5, -1, 0}, tile);
  // Without authored bounds the box starts at the first set cell and does not take in the origin.
  EXPECT_EQ(bare->CellBounds(), (BoundsInt{{5, -1, 0}, {1, 1, 1}}));
  bare->Put({INT32_MAX, 0, 0}, tile);  // no overflow at the edge of the integers
  EXPECT_EQ(bare->CellBounds().min.x, 5);
  EXPECT_GT(bare->CellBounds().size.x, 0);
}

TEST_F(GridTest, TileMapPositionsFollowTheGridAndItsOwnTransform) {
  grid_->SetCellSize({1, 1, 0});
  map_->GetTransform().SetLocalPosition({0, 0, -1});
  EXPECT_EQ(map_->LayoutGrid(), grid_);
  // The grid gives (10 + 2.5, 20 + 3.5), and the map's own local z adds the -1.
  EXPECT_EQ(map_->GetCellCenterWorld({2, 3, 0}), (Vector3{12.5f, 23.5f, -1}));
  EXPECT_EQ(map_->WorldToCell({12.5f, 23.5f, -1}), (Vector3Int{2, 3, 0}));
  Tile tile{Piece(0, 0)};
  map_->Put({2, 3, 0}, tile);
  map_->Put({4, 3, 0}, tile);
  const Bounds bounds = map_->WorldBounds();
  EXPECT_EQ(bounds.Min(), (Vector3{12, 23, -1}));
  // Cells x 2 and 4 span local x 2 to 5, including the empty cell 3 between them.
  EXPECT_EQ(bounds.Max(), (Vector3{15, 24, -1}));
}

}  // namespace
}  // namespace engine
