#pragma once
// The template kinds of engine/render: Camera, SpriteRenderer, MeshRenderer, SortingGroup, BoxCollider,
// PolygonCollider, WorldHitTester, Grid and TileMap with their fields. Call once at start-up, before
// templates are read; registering again is harmless.
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
