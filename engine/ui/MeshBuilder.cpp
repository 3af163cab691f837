/*
 * Collects vertices and index triples for one mesh, then hands them over by swapping storage.
 * AddTriangle is the only way in for indices, and vertices are removed only together with all
 * indices, so each stored index names an existing vertex.
 */
#include "engine/ui/MeshBuilder.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void MeshBuilder::Clear() {
  vertices_.clear();
  indices_.clear();
}

void MeshBuilder::AddVertex(Vector3 position, Color32 color, Vector4 uv0) {
  UIVertex vertex;
  vertex.position = position;
  vertex.color = color;
  vertex.uv0 = uv0;
  vertices_.push_back(vertex);
}

// A refused triangle adds none of its three indices, which keeps the index count a multiple of
// three.
void MeshBuilder::AddTriangle(int32_t a, int32_t b, int32_t c) {
  const int32_t count = VertexCount();
  if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
    Log::Error("MeshBuilder: triangle (" + std::to_string(a) + ", " + std::to_string(b) + ", " +
               std::to_string(c) + ") names a vertex beyond " + std::to_string(count));
    return;
  }
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

// The vertices go in first because AddTriangle checks against the current count. With 8 vertices
// already present, the triangles are (8, 9, 10) and (10, 11, 8).
void MeshBuilder::AddQuad(const std::array<UIVertex, 4>& quad) {
  const int32_t start = VertexCount();
  for (const UIVertex& v : quad) vertices_.push_back(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

UIVertex MeshBuilder::GetVertex(int32_t index) const {
  if (index < 0 || index >= VertexCount()) {
    Log::Error("MeshBuilder: no vertex " + std::to_string(index) + " of " + std::to_string(VertexCount()));
    return {};
  }
  return vertices_[static_cast<size_t>(index)];
}

void MeshBuilder::SetVertex(int32_t index, const UIVertex& vertex) {
  if (index < 0 || index >= VertexCount()) {
    Log::Error("MeshBuilder: no vertex " + std::to_string(index) + " of " + std::to_string(VertexCount()));
    return;
  }
  vertices_[static_cast<size_t>(index)] = vertex;
}

void MeshBuilder::GetTriangleStream(std::vector<UIVertex>& out) const {
  out.clear();
  out.reserve(indices_.size());
  // Needs no range check, since AddTriangle has already made one. Shared vertices are copied once
  // per corner.
  for (int32_t index : indices_) out.push_back(vertices_[static_cast<size_t>(index)]);
}

void MeshBuilder::AddTriangleStream(const std::vector<UIVertex>& stream) {
  // An incomplete last triangle is dropped: 7 vertices give 6 to read. Corners are not merged, so
  // a quad read as a stream comes back with six vertices instead of four.
  const size_t whole = stream.size() - stream.size() % 3;
  for (size_t i = 0; i < whole; i += 3) {
    const int32_t start = VertexCount();
    vertices_.push_back(stream[i]);
    vertices_.push_back(stream[i + 1]);
    vertices_.push_back(stream[i + 2]);
    AddTriangle(start, start + 1, start + 2);
  }
}

void MeshBuilder::MoveTo(UIMesh& mesh) {
  // Swapping hands the old mesh's storage back to the builder for the next build.
  mesh.vertices.swap(vertices_);
  mesh.indices.swap(indices_);
  // After the swap these hold the mesh's previous contents, which must not leak into the next
  // build.
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
