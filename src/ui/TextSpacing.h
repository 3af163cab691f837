#pragma once
// Letter spacing for the text label on its object: the k-th character of each line moves right by
// k x `_textSpacing`, and centre- or right-aligned lines move back so their middle or right edge stays.
//
// Lines are taken from the raw text split at "\n", counted in characters, so the label must carry plain
// text (rich-text tags and automatic wrapping shift the spacing). It addresses the toolkit's quads (four
// vertices each), so it must run before effects that turn the mesh into a plain triangle stream.
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/MeshEffect.h"
#include "framework/ClassName.h"

namespace tv {

class TextSpacing : public engine::MeshEffect {
 public:
  TV_CLASS(TextSpacing, engine::MeshEffect);
  static engine::FieldList Fields();

  // The span of one text line in the triangle stream: six stream vertices per character.
  class Line {
   public:
    Line(int32_t startVertexIndex, int32_t length)
        : _startVertexIndex(startVertexIndex),
          _endVertexIndex(startVertexIndex + length * 6 - 1),
          _vertexCount(length * 6) {}
    int32_t StartVertexIndex() const { return _startVertexIndex; }
    int32_t EndVertexIndex() const { return _endVertexIndex; }
    int32_t VertexCount() const { return _vertexCount; }

   private:
    int32_t _startVertexIndex;
    int32_t _endVertexIndex;
    int32_t _vertexCount;
  };

  // Extra horizontal space per character, in local units.
  float _textSpacing = 1.0f;

  void Rewrite(engine::MeshBuilder& builder) override { ModifyMesh(builder); }
  void ModifyMesh(engine::MeshBuilder& builder);

 private:
  std::vector<engine::UIVertex> stream_;  // reused, so a rebuild allocates nothing once warm
};

}  // namespace tv
