/*
 * Turns marked-up text into a label's mesh with emoji and with coloured, lined links, and runs a
 * link's function when it is clicked. SetText parses at once, so that SetHyperData can find the
 * links before a mesh exists. BuildMesh parses again, and RefreshData then copies the
 * customisations back from m_tempHyperLinksDataDic. Links and emoji are keyed by the index of
 * their first quad. Building the mesh also fills the rectangles that DrawLine and OnPointerClick
 * read.
 */
#include "ui/XText.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/ComponentKinds.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "framework/Log.h"

namespace tv::XT {
namespace {

// Fills all four uv0 components of a line's quad, in place of the glyph coordinates copied from
// the link's first character.
constexpr float kLineUv = -10.0f;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  const std::string_view hex = text.substr(1);
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  for (char c : hex)
    if (HexValue(c) < 0) return std::nullopt;
  const bool single = hex.size() <= 4;
  const auto channel = [&](size_t i) {
    // A single digit is doubled by the factor 17: "8" gives 136, the same as "88". The digits were
    // all checked above, so no -1 gets in here.
    const int value = single ? HexValue(hex[i]) * 17 : HexValue(hex[2 * i]) * 16 + HexValue(hex[2 * i + 1]);
    return static_cast<float>(value) / 255.0f;
  };
  const size_t channels = single ? hex.size() : hex.size() / 2;
  return engine::Color{channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1.0f};
}

// The match is exact, including case; an empty result lets SetHyperData warn and fall back to
// None.
std::optional<LineType> LineTypeByName(std::string_view name) {
  for (const auto& member : EnumNames<LineType>::members)
    if (member.name == name) return member.value;
  return std::nullopt;
}

}  // namespace

engine::FieldList XText::Fields() {
  // The table comes before the Text fields, so a copied label parses its text with it.
  auto fields = engine::FieldsOf<XText>()
                    .Field("IsRefreshData", &XText::IsRefreshData)
                    .Field("texData", &XText::texData)
                    .Field("lineWidth", &XText::lineWidth);
  if (auto text = engine::ComponentKinds::Global().Find(std::type_index(typeid(engine::Text))))
    fields.Extend(text->fields);
  return fields;
}

void XText::InitEmojiData() {
  if (!texData) return;
  EmojiInfos_ = RichTextMarkup::ReadEmojiTable(texData->Text());
}

void XText::InitEmojiDataIfNeeded() {
  // The table is normally read once; IsRefreshData makes every SetText and BuildMesh read it
  // again.
  if (!EmojiInfos_ || IsRefreshData) InitEmojiData();
}

void XText::ParseText(std::string_view text) {
  // Replaces the whole of parsed_, so customised link data and measured rectangles are lost, and
  // pointers from GetLinkInfoByIdx must not be kept across it.
  parsed_ = RichTextMarkup::Parse(text, EmojiInfos_ ? &*EmojiInfos_ : nullptr, FontSize(), GetColor());
}

void XText::SetText(std::string text) {
  InitEmojiDataIfNeeded();
  // The keys are start positions in the old text and could hit unrelated links in the new one.
  m_tempHyperLinksDataDic.clear();
  ParseText(text);
  // The string is moved only after the parse, which still reads it.
  Text::SetText(std::move(text));
  isDirty_ = true;
}

// Looks up in two steps, from the id to the link's first quad and from there to its data; null if
// either is unknown.
const HyperLinkInfo* XText::GetLinkInfoByIdx(int32_t id) const {
  const auto start = parsed_.HyperIdxs.find(id);
  if (start == parsed_.HyperIdxs.end()) return nullptr;
  const auto link = parsed_.HyperLinksDataDic.find(start->second);
  return link == parsed_.HyperLinksDataDic.end() ? nullptr : &link->second;
}

int32_t XText::GetLinkMeshKeyByIdx(int32_t id) const {
  const auto start = parsed_.HyperIdxs.find(id);
  return start == parsed_.HyperIdxs.end() ? -1 : start->second;
}

// Works only on links that are already parsed; an unknown id changes nothing. An unusable line
// type or colour is logged and replaced, while the function and customInfo are still set.
void XText::SetHyperData(int32_t id, ClickFunction func, std::string customInfo, std::string_view lineType,
                         std::string_view hyperColor) {
  const int32_t start = GetLinkMeshKeyByIdx(id);
  if (start < 0) return;
  const auto found = parsed_.HyperLinksDataDic.find(start);
  if (found == parsed_.HyperLinksDataDic.end()) return;
  HyperLinkInfo& info = found->second;
  info.ClickFunc = std::move(func);
  info.customInfo = std::move(customInfo);
  if (const std::optional<LineType> type = LineTypeByName(lineType)) {
    info.lineType = *type;
  } else {
    info.lineType = LineType::None;
    Log::Warning("XText: link " + std::to_string(id) + ": \"" + std::string(lineType) +
                 "\" is no line type; None is used");
  }
  // The label's colour is taken at the time of this call and stored with the link, so RefreshData
  // restores that colour even if the label's has changed since.
  info.color = GetColor();
  if (!hyperColor.empty()) {
    if (const std::optional<engine::Color> color = ParseHtmlColor(hyperColor))
      info.color = *color;
    else
      Log::Warning("XText: link " + std::to_string(id) + ": \"" + std::string(hyperColor) +
                   "\" is no colour; the label's colour is used");
  }
  // This copy outlives the next parse of the same text, where the link has the same start; a
  // second call for the link replaces it.
  m_tempHyperLinksDataDic.insert_or_assign(start, info);
  Log::Info("-----自定义成功！！！------");
}

void XText::RefreshData() {
  // Only the four customisable fields go back. The copy's clickArea may stem from an earlier mesh,
  // and BuildMesh skips link handling for a link whose clickArea is not empty.
  for (const auto& [start, custom] : m_tempHyperLinksDataDic) {
    const auto link = parsed_.HyperLinksDataDic.find(start);
    if (link == parsed_.HyperLinksDataDic.end()) continue;
    link->second.color = custom.color;
    link->second.customInfo = custom.customInfo;
    link->second.ClickFunc = custom.ClickFunc;
    link->second.lineType = custom.lineType;
  }
}

void XText::BuildMesh(engine::MeshBuilder& builder) {
  if (!GetFont()) return;
  InitEmojiDataIfNeeded();
  // Parsing afresh picks up the current font size and colour and drops the last mesh's rectangles.
  ParseText(GetText());
  RefreshData();

  engine::TextGenerator& generator = MeshGenerator();
  generator.Populate(parsed_.outText, GetLayoutSettings(GetRectTransform()->GetRect().size()));
  const std::vector<engine::UIVertex>& generated = generator.Vertices();
  if (generated.empty()) {
    builder.Clear();
    isDirty_ = false;
    return;
  }

  // Everything below reads the quads in local space.
  const float unitsPerPixel = 1.0f / PixelsPerUnit();
  // The offset is added before scaling: at 2 pixels per unit, a vertex at 100 with an offset of
  // 0.5 lands at 50.25.
  const engine::Vector2 snap = PixelSnapOffset(generator);
  std::vector<engine::UIVertex> verts(generated.begin(), generated.end());
  for (engine::UIVertex& v : verts)
    v.position = {(v.position.x + snap.x) * unitsPerPixel, (v.position.y + snap.y) * unitsPerPixel, 0.0f};

  // A link cut off by the overflow has fewer quads than characters: every walk stops at the last quad.
  const int32_t quadCount = static_cast<int32_t>(verts.size() / 4);
  for (int32_t q = 0; q < quadCount;) {
    const auto link = parsed_.HyperLinksDataDic.find(q);
    if (link != parsed_.HyperLinksDataDic.end() && link->second.clickArea.empty()) {
      // With 13 quads in all, a link of 6 characters starting at quad 10 gets 3, and the walk then
      // ends at 13.
      const int32_t quads = std::min(link->second.wordLength, quadCount - q);
      // A link without length falls through and its quad is added as an ordinary one, so the walk
      // still advances.
      if (quads > 0) {
        CalculateClickRect(link->second, verts, q, quads);
        SetVertsColor(link->second, verts, q, quads, builder);
        q += quads;
        continue;
      }
    }
    std::array<engine::UIVertex, 4> quad;
    const auto emoji = parsed_.EmojiInfoDatas.find(q);
    for (int32_t k = 0; k < 4; ++k) {
      quad[k] = verts[static_cast<size_t>(q * 4 + k)];
      if (emoji != parsed_.EmojiInfoDatas.end()) {
        // The emoji's numbers ride on the glyph's own coordinates in steps of 10: idx 3 turns an x
        // of 0.25 into 30.25.
        quad[k].uv0.x += 10.0f * static_cast<float>(emoji->second.emojiInfoText.idx);
        quad[k].uv0.y += 10.0f * static_cast<float>(emoji->second.emojiInfoText.totalFrame);
      }
    }
    builder.AddQuad(quad);
    ++q;
  }
  // Must follow the walk, which fills the lineArea lists.
  DrawLine(verts, builder);
  isDirty_ = false;
}

// Splits a link into one rectangle per text line. Corner 3 of a quad is its bottom left and corner
// 1 its top right. The left and bottom edges come from the run's first character, while the right
// and top edges grow with the others. With a first bottom of 20 and tops of 40, 40, 15 and 15, the
// third character starts a second rectangle.
void XText::CalculateClickRect(HyperLinkInfo& info, const std::vector<engine::UIVertex>& verts,
                               int32_t firstQuad, int32_t quadCount) const {
  const auto vertex = [&](int32_t quad, int32_t corner) {
    return verts[static_cast<size_t>(quad * 4 + corner)].position;
  };
  const int32_t end = firstQuad + quadCount;
  for (int32_t run = firstQuad; run < end;) {
    const engine::Vector3 bottomLeft = vertex(run, 3);
    const engine::Vector3 topRight = vertex(run, 1);
    float xMax = topRight.x;
    float yMax = topRight.y;
    int32_t next = run + 1;
    for (; next < end; ++next) {
      const engine::Vector3 corner = vertex(next, 1);
      // A character whose top lies below the rectangle has wrapped onto the next line.
      if (corner.y < bottomLeft.y) break;
      xMax = std::max(xMax, corner.x);
      yMax = std::max(yMax, corner.y);
    }
    const engine::Rect rect = engine::Rect::MinMaxRect(bottomLeft.x, bottomLeft.y, xMax, yMax);
    info.clickArea.push_back(rect);
    const float thickness = static_cast<float>(lineWidth);
    // For a rectangle from y 20 to 40 and a lineWidth of 2, a Delete line spans 29 to 31 and an
    // Underline 18 to 20, just below the clickable area.
    if (info.lineType == LineType::Delete)
      info.lineArea.push_back({rect.x, rect.center().y - thickness / 2.0f, rect.width, thickness});
    else if (info.lineType == LineType::Underline)
      info.lineArea.push_back({rect.x, rect.yMin() - thickness, rect.width, thickness});
    run = next;
  }
}

// Recolours copies of the quads, leaving verts as it was for DrawLine to read later.
void XText::SetVertsColor(const HyperLinkInfo& info, const std::vector<engine::UIVertex>& verts,
                          int32_t firstQuad, int32_t quadCount, engine::MeshBuilder& builder) const {
  const engine::Color32 color = engine::ToColor32(info.color);
  std::array<engine::UIVertex, 4> quad;
  for (int32_t q = firstQuad; q < firstQuad + quadCount; ++q) {
    for (int32_t k = 0; k < 4; ++k) {
      quad[k] = verts[static_cast<size_t>(q * 4 + k)];
      quad[k].color = color;
    }
    builder.AddQuad(quad);
  }
}

void XText::DrawLine(const std::vector<engine::UIVertex>& verts, engine::MeshBuilder& builder) const {
  for (const auto& [start, info] : parsed_.HyperLinksDataDic) {
    // A line rectangle exists only for a link with a quad on screen, so its first quad is there.
    if (info.lineType == LineType::None || info.lineArea.empty()) continue;
    const engine::Color32 color = engine::ToColor32(info.color);
    for (const engine::Rect& r : info.lineArea) {
      const std::array<engine::Vector3, 4> corners = {
          engine::Vector3{r.xMin(), r.yMax(), 0.0f}, engine::Vector3{r.xMax(), r.yMax(), 0.0f},
          engine::Vector3{r.xMax(), r.yMin(), 0.0f}, engine::Vector3{r.xMin(), r.yMin(), 0.0f}};
      std::array<engine::UIVertex, 4> quad;
      for (int32_t k = 0; k < 4; ++k) {
        // The link's first quad supplies the remaining vertex fields; position, colour and uv0 are
        // then overwritten. The corners run clockwise from the top left, like the glyph quads.
        quad[k] = verts[static_cast<size_t>(start * 4 + k)];
        quad[k].position = corners[k];
        quad[k].color = color;
        quad[k].uv0 = {kLineUv, kLineUv, kLineUv, kLineUv};
      }
      builder.AddQuad(quad);
    }
  }
}

void XText::OnPointerClick(engine::PointerEvent& event) {
  const engine::RectTransform* rect = GetRectTransform();
  if (!rect) return;
  engine::Vector2 local;
  if (!engine::RectMath::ScreenPointToLocalPoint(*rect, event.position, event.PressProjector(), local))
    return;
  // Functions and their arguments are copied out first, because a function may call SetText, which
  // replaces the very map this loop walks.
  std::vector<std::pair<ClickFunction, std::string>> calls;
  for (const auto& [start, info] : parsed_.HyperLinksDataDic)
    for (const engine::Rect& area : info.clickArea)
      if (area.Contains(local) && info.ClickFunc) calls.emplace_back(info.ClickFunc, info.customInfo);
  for (const auto& [func, customInfo] : calls) func(customInfo);
}

}  // namespace tv::XT
