#pragma once
// The scene-level holder of the localised texts of one language, loaded from one tab-separated file with
// the columns "key" and "value". Cells are kept raw: a backslash-n stays two characters, quotes stay,
// and in a CR LF file every text ends in CR. Main loop only.
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/ELanguageType.h"
#include "framework/ClassName.h"
#include "framework/FormatArg.h"
#include "framework/OrderedMap.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class MulLoader : public SingletonGameObject<MulLoader> {
 public:
  TV_CLASS(MulLoader, engine::Behaviour);

  static constexpr std::string_view kPathFormat = "MulLanguage/{0}/mul_{1}.txt";

  // Clears the texts and loads the file of the profile's language (CN while there is no data centre):
  // "MulLanguage/CN/mul_CN.txt" for CN.
  void Load();
  // Adds the file's texts. A missing file logs "未找到对应的路径" and changes nothing; a repeated key logs
  // "有重读的key" and keeps the earlier text; without a "key" column every key is "".
  void ParseMulText(std::string_view path);

  // The text under the key, "{n}" replaced when at least one parameter is given, then changed in case.
  // An empty or absent text logs "#ERR#加载多语言配置出错" + key and gives "". A text whose placeholders
  // the parameters cannot fill logs an error naming the key and comes back unformatted.
  std::string GetTextValue(std::string_view key, EMulTextType type = EMulTextType::Normal,
                           std::span<const FormatArg> parameters = {}) const;
  template <class... Args>
  requires(sizeof...(Args) >= 1 && (std::is_constructible_v<FormatArg, const Args&> && ...)) std::string
      GetTextValue(std::string_view key, EMulTextType type, const Args&... parameters)
  const {
    const FormatArg list[] = {FormatArg(parameters)...};
    return GetTextValue(key, type, std::span<const FormatArg>(list));
  }

  static std::string GetTextUpperValue(std::string_view text);
  static std::string GetTextLowerValue(std::string_view text);
  static std::string GetTextFirstUpperValue(std::string_view text);

  OrderedMap<std::string, std::string> mulDic;
};

}  // namespace tv
