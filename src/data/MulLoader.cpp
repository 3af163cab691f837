/*
 * Fills a dictionary from the text file of one language and answers keys with formatted,
 * case-changed text. Load picks the language and hands the path to ParseMulText, which adds rows
 * to whatever the dictionary already holds. GetTextValue looks up, formats and then changes case;
 * a format error is logged and does not reach the caller.
 */
#include "data/MulLoader.h"

#include <memory>

#include "data/CSV.h"
#include "data/ConfigText.h"
#include "data/DataCenter.h"
#include "data/TextCase.h"
#include "framework/EnumText.h"
#include "framework/FrameworkException.h"
#include "framework/Log.h"
#include "framework/UtilityText.h"

namespace tv {

void MulLoader::Load() {
  // Emptied before the file is read, so a failed load leaves no texts of the previous language.
  mulDic.clear();
  const ELanguageType language =
      DataCenter::instance ? DataCenter::instance->m_dataCenterUser->language : ELanguageType::CN;
  const std::string name = ToText(language);
  ParseMulText(Utility::Text::Format(kPathFormat, name, name));
}

void MulLoader::ParseMulText(std::string_view path) {
  const std::shared_ptr<engine::TextAsset> text = LoadConfigText(GetRuntime(), path, false);
  if (!text) {
    Log::Error("未找到对应的路径");
    return;
  }
  const CSV csv(text->Text(), '\t');
  for (int32_t row = 0; row < csv.GetRowNum(); ++row) {
    const std::string key(csv.GetRowValue(row, "key"));
    if (mulDic.contains(key)) {
      Log::Error("有重读的key");
      continue;
    }
    mulDic.try_emplace(key, std::string(csv.GetRowValue(row, "value")));
  }
}

std::string MulLoader::GetTextValue(std::string_view key, EMulTextType type,
                                    std::span<const FormatArg> parameters) const {
  const auto found = mulDic.find(std::string(key));
  std::string text = found == mulDic.end() ? std::string() : found->second;
  if (text.empty()) {
    Log::Error("#ERR#加载多语言配置出错" + std::string(key));
    return {};
  }
  // Without parameters the formatter is skipped, so "{0}" in such a text stays as it is.
  if (!parameters.empty()) {
    // A shipped text with a placeholder beyond its parameters must not stop the game.
    try {
      // Assigned only when formatting succeeds; after a FormatException text still holds the raw
      // value.
      text = Utility::Text::FormatList(text, parameters);
    } catch (const FormatException& error) {
      Log::Error("MulLoader: the text of key '" + std::string(key) + "' cannot be formatted with " +
                 std::to_string(parameters.size()) + " parameter(s) (" + error.what() +
                 "); shown unformatted.");
    }
  }
  // Runs after formatting, so inserted parameters change case as well: "{0} left" with "two" gives
  // "TWO LEFT" for Upper.
  switch (type) {
    case EMulTextType::Upper:
      return GetTextUpperValue(text);
    case EMulTextType::Lower:
      return GetTextLowerValue(text);
    case EMulTextType::FirstUpper:
      return GetTextFirstUpperValue(text);
    case EMulTextType::Normal:
      break;
  }
  return text;
}

std::string MulLoader::GetTextUpperValue(std::string_view text) {
  return text.empty() ? std::string() : TextCase::Upper(text);
}

std::string MulLoader::GetTextLowerValue(std::string_view text) {
  return text.empty() ? std::string() : TextCase::Lower(text);
}

std::string MulLoader::GetTextFirstUpperValue(std::string_view text) {
  return text.empty() ? std::string() : TextCase::FirstUpper(text);
}

}  // namespace tv
