/*
 * Shows one privilege line and sets an icon over the blank run inside it. RefreshShow cancels any
 * pending placement, hides the icon, writes the text and, if there is a run, starts a routine.
 * After the frame's end that routine calls RunPosition, which lays the same text out again in a
 * TextGenerator and averages the corners of the run's first character.
 */
#include "progression/UIMonthCardEquityItem.h"

#include <exception>
#include <string_view>

#include "data/Config.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"
#include "framework/Log.h"
#include "framework/UtilityText.h"
#include "ui/UI.h"

namespace tv {

namespace {

// The text value of the world parameter; "" for the empty key of an empty cell, and (logged) when no row
// has that name.
std::string KeyValue(const std::string& key) {
  const Config* config = Config::instance;
  if (key.empty()) return "";
  // Checked before reading, because GetParamValue is given "" as its default and a missing row
  // would otherwise leave no trace in the log.
  if (!config || !config->wordParamDic.Find(ConfigKey(std::in_place_type<std::string>, key))) {
    Log::Error("月卡权益：世界参数不存在：" + key);
    return "";
  }
  return config->wordParamDic.GetParamValue(key, "");
}

std::string Content(const ConfigMonthCardEquity& row) {
  if (row.GetKeys().empty()) return row.content;
  const std::string value = KeyValue(row.GetKeys().front());
  // A content string that cannot be formatted is shown raw, so one bad row does not break off the
  // refresh of the whole list.
  try {
    return Utility::Text::Format(row.content, value);
  } catch (const std::exception& error) {
    Log::Error("月卡权益 " + std::to_string(row.id) + " 的文字无法格式化：" + error.what());
    return row.content;
  }
}

}  // namespace

engine::FieldList UIMonthCardEquityItem::Fields() {
  using I = UIMonthCardEquityItem;
  return engine::FieldsOf<I>().Field("txtContent", &I::txtContent).Field("icon", &I::icon);
}

std::string UIMonthCardEquityItem::StripColorTags(std::string text) {
  // Each pass cuts the leftmost tag, whatever its kind: "<color=red>ab</color>" becomes
  // "ab</color>", then "ab". Tags left after the last closer has gone stay in the text. The break
  // on a missing ">" is what keeps the loop from running forever.
  while (text.find("</color>") != std::string::npos || text.find("</Color>") != std::string::npos) {
    const size_t open = text.find('<');
    const size_t close = open == std::string::npos ? open : text.find('>', open);
    if (close == std::string::npos) break;
    text.erase(open, close - open + 1);
  }
  return text;
}

engine::Vector2 UIMonthCardEquityItem::RunPosition(engine::Text& label, const std::string& text) {
  const engine::RectTransform* rect = label.GetRectTransform();
  engine::TextGenerator generator;
  generator.Populate(StripColorTags(text),
                     label.GetLayoutSettings(rect ? rect->GetRect().size() : engine::Vector2::Zero()));
  const size_t run = generator.DisplayText().find(std::u16string(std::string_view(kIconRun).size(), u' '));
  engine::Vector2 position = engine::Vector2::Zero();
  // Every character takes four vertices: a run starting at character 5 uses vertices 20 to 23, so
  // at least 24 must exist.
  if (run != std::u16string::npos && generator.Vertices().size() >= run * 4 + 4) {
    for (size_t i = run * 4; i < run * 4 + 4; ++i) {
      position.x += generator.Vertices()[i].position.x / 4.0f;
      position.y += generator.Vertices()[i].position.y / 4.0f;
    }
  }
  // Dividing by the canvas scale turns the generator's coordinates into local units: 300 at a
  // scale of 1.5 gives 200. Without a canvas the scale is 1, and a scale of zero or less skips the
  // division.
  const engine::Canvas* canvas = UI::instance ? UI::instance->GetNormalCanvas() : nullptr;
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  return scale > 0.0f ? engine::Vector2{position.x / scale, position.y / scale} : position;
}

void UIMonthCardEquityItem::RefreshShow(const std::shared_ptr<const ConfigMonthCardEquity>& row) {
  // A routine still waiting holds the previous row's text and would place the icon for that row.
  placing_.Stop();
  if (icon) icon->SetActive(false);
  if (!row) return;
  const std::string text = Content(*row);
  if (txtContent) txtContent->SetText(text);
  if (row->GetKeys().empty() || text.find(kIconRun) == std::string::npos) return;
  // An item that is inactive here starts no routine, so its icon stays hidden until another
  // refresh.
  if (IsActiveAndEnabled()) placing_ = StartRoutine(PlaceIconAtEndOfFrame(text));
}

engine::Routine UIMonthCardEquityItem::PlaceIconAtEndOfFrame(std::string text) {
  co_await engine::EndOfFrame{};
  // Both references are read only after the wait, since either object may have gone by then.
  engine::Text* label = txtContent.Get();
  engine::Object* shown = icon.Get();
  if (!label || !shown) co_return;
  const engine::Vector2 position = RunPosition(*label, text);
  // A run at (100, -20) puts the icon at (140, -37); its depth is left as it was.
  shown->GetTransform().SetLocalPosition(
      {position.x + kIconOffset.x, position.y + kIconOffset.y, shown->GetTransform().LocalPosition().z});
  shown->SetActive(true);
}

}  // namespace tv
