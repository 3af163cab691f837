// The rich-text markup parser and the emoji-table reader over arbitrary bytes: the text before the first
// NUL is the label text, the rest the emoji table. The hand-written matcher is checked against the
// regular expression it stands for (on short texts, which the regular expression can take), then the
// text is set on a small, truncating label at two scales and its mesh built and clicked.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <string_view>

#include "engine/assets/Font.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "framework/RegisterTypes.h"
#include "ui/RegisterRichTextTypes.h"
#include "ui/RichTextMarkup.h"
#include "ui/XText.h"

namespace {

// The local static makes the three registrations run once per process, however many inputs follow.
// They have to come before BuildLabel, which creates canvas, transform and label components.
void RegisterOnce() {
  static const bool done = [] {
    engine::RegisterUiTypes();
    tv::framework::RegisterTypes();
    tv::ui::RegisterRichTextTypes();
    return true;
  }();
  (void)done;
}

// Walks the regular expression's matches and the matcher's list in step, with i as the index into
// the list, and aborts at the first difference in place, content or order.
void CheckAgainstRegex(const std::string& text) {
  static const std::regex pattern{std::string(tv::XT::RichTextMarkup::regexPatten)};
  const auto matches = tv::XT::RichTextMarkup::FindAll(text);
  size_t i = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
       ++it, ++i) {
    if (i >= matches.size()) std::abort();
    const std::smatch& m = *it;
    const tv::XT::MarkupMatch& mine = matches[i];
    // Groups 1, 2 and 4 are compared by text. Groups 3, 4 and 5 are optional, so whether each took
    // part is compared with has_value(): a group that matched an empty string differs from one
    // that did not match at all.
    if (static_cast<size_t>(m.position(0)) != mine.position ||
        static_cast<size_t>(m.length(0)) != mine.length || m[2].str() != mine.name ||
        m[1].str() != mine.prefix || m[3].matched != mine.color.has_value() ||
        m[4].matched != mine.display.has_value() || m[5].matched != mine.tail.has_value() ||
        (mine.display && m[4].str() != *mine.display))
      std::abort();
  }
  // The loop ends when the regular expression runs out, so this catches matches that only the
  // matcher found: with 3 entries and 2 regex matches, i is 2 here.
  if (i != matches.size()) std::abort();
}

// Each call builds its own runtime, so the label at one scale shares no scene with the label at
// the other; only the table asset is passed to both.
void BuildLabel(const std::string& text, const std::shared_ptr<engine::TextAsset>& table, float scale) {
  engine::RuntimeOptions options;
  options.clocks = engine::Clocks::Manual();
  engine::Runtime runtime(options);
  runtime.SetScreenSize({1000, 500});
  engine::Object* root = engine::CreateUIObject(runtime, "Canvas");
  root->AddComponent<engine::Canvas>()->SetScaleFactorSetting(scale);
  engine::Object* object = engine::CreateUIObject(runtime, "Label", root);
  engine::RectTransform::Of(*object)->SetSizeDelta({150, 40});
  auto* label = object->AddComponent<tv::XT::XText>();
  label->SetFont(std::make_shared<engine::Font>("Fuzz"));
  label->SetFontSize(30);
  label->texData = table;
  label->SetText(text);
  label->SetHyperData(
      1, [](const std::string&) {}, "info", "Underline", "#f00");
  label->SetHyperData(
      2, [](const std::string&) {}, "info", "Delete", "");
  label->RebuildMesh();
  engine::PointerEvent click;
  click.position = {500, 250};
  label->OnPointerClick(click);
  runtime.Step(0.016);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterOnce();
  engine::LogCapture quiet;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Without a NUL, split is npos and substr(0, split) takes the whole input. "ab\0" gives the text
  // "ab" and an empty table that still counts as present, while "ab" gives null for the table in
  // both Parse and the label.
  const size_t split = input.find('\0');
  const std::string text(input.substr(0, split));
  const bool hasTable = split != std::string_view::npos;
  const std::string tableText(hasTable ? input.substr(split + 1) : std::string_view());

  const tv::XT::EmojiTable table = tv::XT::RichTextMarkup::ReadEmojiTable(tableText);
  (void)tv::XT::RichTextMarkup::Parse(text, hasTable ? &table : nullptr, 30, engine::Color::White());
  if (text.size() <= 512) CheckAgainstRegex(text);

  const auto asset = hasTable ? std::make_shared<engine::TextAsset>("table", tableText) : nullptr;
  BuildLabel(text, asset, 1.0f);
  BuildLabel(text, asset, 2.0f);
  return 0;
}
