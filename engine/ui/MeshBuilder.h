#pragma once
// The vertices and triangles of one graphic, as its mesh is built and as mesh effects rewrite it.
// A quad is four vertices and the triangles (0, 1, 2) and (2, 3, 0); as a triangle stream (one vertex
// per triangle corner) a quad is six vertices v0 v1 v2 v2 v3 v0.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector4 uv0;
  Vector4 uv1;
  Vector4 uv2;
  Vector4 uv3;

  friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

// A built mesh: what a graphic draws, readable by tests.
struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<int32_t> indices;  // three per triangle
};

class MeshBuilder {
 public:
  void Clear();
  int32_t VertexCount() const { return static_cast<int32_t>(vertices_.size()); }
  int32_t IndexCount() const { return static_cast<int32_t>(indices_.size()); }

  void AddVertex(const UIVertex& vertex) { vertices_.push_back(vertex); }
  void AddVertex(Vector3 position, Color32 color, Vector4 uv0);
  // Indices must name existing vertices; a triangle that does not is refused with an engine error.
  void AddTriangle(int32_t a, int32_t b, int32_t c);
  void AddQuad(const std::array<UIVertex, 4>& quad);

  // Reading or writing an index that does not exist logs an engine error; a read then gives a
  // default vertex.
  UIVertex GetVertex(int32_t index) const;
  void SetVertex(int32_t index, const UIVertex& vertex);

  // The triangles as a stream of corners (three vertices per triangle).
  void GetTriangleStream(std::vector<UIVertex>& out) const;
  // Appends a stream: every three vertices make one triangle.
  void AddTriangleStream(const std::vector<UIVertex>& stream);

  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<int32_t>& Indices() const { return indices_; }
  void MoveTo(UIMesh& mesh);

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int32_t> indices_;
};

}  // namespace engine
