#pragma once
// A text label that turns bracketed markup (see RichTextMarkup.h) into inline animated emoji and
// coloured, clickable, optionally underlined or struck-through links, by rewriting the geometry the
// toolkit's generator lays out for the display text.
//
// The emoji shader reads the emoji number from the tens of u (u += 10 x idx) and the frame count from
// the tens of v (v += 10 x totalFrame) of an emoji quad's first texture coordinate; link lines are
// quads whose first texture coordinate is (-10, -10, -10, -10), which it draws in solid colour.
//
// It needs rich text on (the default): the generator then makes exactly one quad of an emoji's quad tag.
// Every mesh build parses the raw text again, so the links, emoji and ids always describe the last
// build; SetHyperData customisations are matched by start position and last until the next text.
// Pointers from GetLinkInfoByIdx stay valid until the next parse (text change or mesh build).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/OrderedMap.h"
#include "ui/RichTextMarkup.h"

namespace tv::XT {

class XText : public engine::Text, public engine::PointerClickHandler {
 public:
  TV_CLASS(XText, engine::Text);
  static engine::FieldList Fields();

  // Read the emoji table again at every text change and mesh build, not only until one has been read.
  bool IsRefreshData = false;
  // The emoji table; none means no emoji.
  std::shared_ptr<engine::TextAsset> texData;
  // Thickness of link lines in local units.
  int32_t lineWidth = 1;

  // Reads the emoji table if needed, drops every customisation, parses, then stores the raw text
  // (which schedules a rebuild when it changed) and marks the label dirty.
  void SetText(std::string text) override;

  // Customises link `id` of the current text: click function and info, the line by LineType member
  // name, the colour from "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the label's colour when empty). A
  // line type or colour that is no such text leaves None or the label's colour, with a warning; the
  // rest still applies. An id without a link does nothing.
  void SetHyperData(int32_t id, ClickFunction func, std::string customInfo, std::string_view lineType,
                    std::string_view hyperColor);
  // The link with that id, or null.
  const HyperLinkInfo* GetLinkInfoByIdx(int32_t id) const;
  // The link's start position, or -1.
  int32_t GetLinkMeshKeyByIdx(int32_t id) const;

  bool IsDirty() const { return isDirty_; }
  // The display text of the last parse.
  const std::string& OutText() const { return parsed_.outText; }
  // The emoji table, absent until read.
  const std::optional<EmojiTable>& EmojiInfos() const { return EmojiInfos_; }
  const std::unordered_map<int32_t, EmojiInfoData>& EmojiInfoDatas() const { return parsed_.EmojiInfoDatas; }
  const OrderedMap<int32_t, HyperLinkInfo>& HyperLinksDataDic() const { return parsed_.HyperLinksDataDic; }
  const OrderedMap<int32_t, int32_t>& HyperIdxs() const { return parsed_.HyperIdxs; }

  // Runs the click function of every link rectangle under the pointer (once per rectangle), with the
  // point taken into local space through the press's camera. The calls are collected first, so a
  // function may change the text or destroy the label.
  void OnPointerClick(engine::PointerEvent& event) override;

 protected:
  void BuildMesh(engine::MeshBuilder& builder) override;

 private:
  void InitEmojiData();
  void InitEmojiDataIfNeeded();
  void ParseText(std::string_view text);
  void RefreshData();
  void CalculateClickRect(HyperLinkInfo& info, const std::vector<engine::UIVertex>& verts, int32_t firstQuad,
                          int32_t quadCount) const;
  void SetVertsColor(const HyperLinkInfo& info, const std::vector<engine::UIVertex>& verts, int32_t firstQuad,
                     int32_t quadCount, engine::MeshBuilder& builder) const;
  void DrawLine(const std::vector<engine::UIVertex>& verts, engine::MeshBuilder& builder) const;

  bool isDirty_ = false;
  std::optional<EmojiTable> EmojiInfos_;
  ParsedText parsed_;
  // Customisations of the current text by start position: colour, info, function and line type.
  OrderedMap<int32_t, HyperLinkInfo> m_tempHyperLinksDataDic;
};

}  // namespace tv::XT
