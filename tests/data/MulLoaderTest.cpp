/*
 * Follows language text from a file into mulDic, out through GetTextValue with its formatting and
 * case change, and onto a label through MulLanguageText. Most tests call Load first, because
 * lookups read only what the map already holds. The data file repeats a key, so loading it logs an
 * error, and tests that list the errors of later calls clear the log in between. The case tests
 * need no world, since they call static functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/MulLanguageText.h"
#include "data/MulLoader.h"
#include "data/TextCase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/data/DataParts.h"

namespace {

using tv::EMulTextType;

class MulLoaderTest : public testing_support::WorldTest {
 protected:
  // Members initialise in declaration order, so the data classes are added to the world before the
  // constructor makes the loader in it.
  data_test::DataClasses& classes = data_test::AddDataClasses(world);

  MulLoaderTest() : loader_(world.Make<tv::MulLoader>("MulLoader")) {}
  tv::MulLoader* loader_;
};

TEST_F(MulLoaderTest, LoadReadsTheProfileLanguagesFileRaw) {
  // Planted so that a Load which merged into the old map would be caught.
  loader_->mulDic.try_emplace("stale", "x");
  loader_->Load();
  EXPECT_FALSE(loader_->mulDic.contains("stale")) << "Load clears the map";
  EXPECT_EQ(loader_->mulDic.at("crlf"), "line\r")
      << "a CR LF line keeps its CR; the trimmed header still finds value";
  EXPECT_EQ(loader_->mulDic.at("raw"), "\"q\\n\"") << "no conversion";
  // The first row of a repeated key wins; the later one is dropped with the error line checked
  // below.
  EXPECT_EQ(loader_->mulDic.at("repeated"), "first");
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "有重读的key"));
}

TEST_F(MulLoaderTest, LoadFollowsTheDataCentresLanguage) {
  auto* center = world.Make<tv::DataCenter>("DataCenter");
  // The data folder has no file for EN, so the path in the warning shows which language Load
  // picked.
  center->m_dataCenterUser->language = tv::ELanguageType::EN;
  loader_->Load();
  EXPECT_TRUE(loader_->mulDic.empty());
  EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "警告：资源加载失败：MulLanguage/EN/mul_EN.txt"));
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "未找到对应的路径"));
}

TEST_F(MulLoaderTest, MissingFileKeepsTheMapAndNoKeyColumnMakesEveryKeyEmpty) {
  // Parses directly because Load clears the map first, which would hide whether a missing file
  // leaves the entries alone.
  loader_->ParseMulText("MulLanguage/CN/mul_CN.txt");
  const size_t loaded = loader_->mulDic.size();
  loader_->ParseMulText("MulLanguage/none.txt");
  EXPECT_EQ(loader_->mulDic.size(), loaded);

  loader_->mulDic.clear();
  log().Clear();
  loader_->ParseMulText("MulLanguage/no_key.txt");
  // With no key column both rows get the key "": the first stores "one" and the second is refused
  // as a repeat, hence one entry and one error.
  ASSERT_EQ(loader_->mulDic.size(), 1u);
  EXPECT_EQ(loader_->mulDic.at(""), "one");
  EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{"有重读的key"});
}

TEST_F(MulLoaderTest, TextValueFormatsOnlyWithParametersThenChangesCase) {
  loader_->Load();
  EXPECT_EQ(loader_->GetTextValue("greeting"), "Hello {0}") << "no parameters, no formatting";
  EXPECT_EQ(loader_->GetTextValue("greeting", EMulTextType::Normal, "Ann"), "Hello Ann");
  EXPECT_EQ(loader_->GetTextValue("greeting", EMulTextType::Upper, 7), "HELLO 7");
  EXPECT_EQ(loader_->GetTextValue("lower", EMulTextType::Upper), "HÉLLO WÖRLD");
  EXPECT_EQ(loader_->GetTextValue("greeting", EMulTextType::Lower), "hello {0}");
  EXPECT_EQ(loader_->GetTextValue("lower", EMulTextType::FirstUpper), "Héllo wörld");
  EXPECT_EQ(loader_->GetTextValue("cjk", EMulTextType::FirstUpper), "你好");
  EXPECT_TRUE(log().Texts(engine::LogLevel::Error).size() == 1) << "only the repeated key of the file";
}

TEST_F(MulLoaderTest, EmptyOrAbsentTextLogsItsKey) {
  loader_->Load();
  log().Clear();
  // A key that exists with an empty value is reported just like an absent one, and neither the
  // parameter nor the case change alters the empty result.
  EXPECT_EQ(loader_->GetTextValue("empty_value", EMulTextType::Upper, 1), "");
  EXPECT_EQ(loader_->GetTextValue("absent"), "");
  EXPECT_EQ(
      log().Texts(engine::LogLevel::Error),
      (std::vector<std::string>{"#ERR#加载多语言配置出错empty_value", "#ERR#加载多语言配置出错absent"}));
}

TEST_F(MulLoaderTest, PlaceholderBeyondTheParametersIsLoggedAndShownUnformatted) {
  loader_->Load();
  log().Clear();
  // One parameter cannot fill {1}, so formatting is given up as a whole and even {0} stays as
  // written, but the upper-casing still applies.
  EXPECT_EQ(loader_->GetTextValue("over", EMulTextType::Upper, "a"), "{0} AND {1}");
  const std::vector<std::string> errors = log().Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'over'"), std::string::npos) << errors[0];
}

TEST(TextCaseTest, ChangesCaseWithoutSplittingCharacters) {
  const struct {
    const char* text;
    const char* upper;
    const char* lower;
    // Only the first character changes and the rest keep their case, so "привет Ёж" becomes
    // "Привет Ёж" with its second capital intact.
    const char* firstUpper;
  } cases[] = {
      {"", "", "", ""},
      {"a", "A", "a", "A"},
      {"ship deck", "SHIP DECK", "ship deck", "Ship deck"},
      {"éa", "ÉA", "éa", "Éa"},
      {"ÿŸ", "ŸŸ", "ÿÿ",
       "Ÿ"
       "Ÿ"},
      {"łódź", "ŁÓDŹ", "łódź", "Łódź"},
      {"привет Ёж", "ПРИВЕТ ЁЖ", "привет ёж", "Привет Ёж"},
      {"你好a", "你好A", "你好a", "你好a"},
      {"ß", "ß", "ß", "ß"},
  };
  // The rows include mappings that a fixed offset would get wrong, such as ÿ (U+00FF) to Ÿ
  // (U+0178), and ß, which stays as it is because its usual capital form "SS" is two characters.
  for (const auto& c : cases) {
    EXPECT_EQ(tv::MulLoader::GetTextUpperValue(c.text), c.upper) << c.text;
    EXPECT_EQ(tv::MulLoader::GetTextLowerValue(c.text), c.lower) << c.text;
    EXPECT_EQ(tv::MulLoader::GetTextFirstUpperValue(c.text), c.firstUpper) << c.text;
  }
  EXPECT_EQ(tv::TextCase::FirstUpper("a\xff"), "A\xff") << "the rest is kept byte for byte";
}

class MulLanguageTextTest : public MulLoaderTest {
 protected:
  // The Text goes on first because MulLanguageText looks for a label on its own object as soon as
  // it is created.
  engine::Object* MakeLabelObject(const char* name) {
    engine::Object* object = engine::CreateUIObject(runtime(), name);
    object->AddComponent<engine::Text>();
    return object;
  }
};

TEST_F(MulLanguageTextTest, FillsItsLabelWhenCreatedAndStoresWhatSetTextGets) {
  loader_->Load();
  engine::Object* object = MakeLabelObject("Title");
  // Inactive while the component is added, so that the key and the case are set before activation
  // fills the label.
  object->SetActive(false);
  auto* label = object->AddComponent<tv::MulLanguageText>();
  label->m_slanguageKey = "greeting";
  label->textType = EMulTextType::Upper;
  object->SetActive(true);
  EXPECT_EQ(object->GetComponent<engine::Text>()->GetText(), "HELLO {0}");

  std::string name = "Ann";
  const tv::FormatArg parameters[] = {tv::FormatArg(name), tv::FormatArg(3)};
  label->SetText("greeting", EMulTextType::Normal, parameters);
  // Changes the string the parameter was built from; a stored parameter that only pointed at it
  // would no longer read "Ann".
  name = "changed";
  EXPECT_EQ(object->GetComponent<engine::Text>()->GetText(), "Hello Ann");
  EXPECT_EQ(label->m_slanguageKey, "greeting");
  EXPECT_EQ(label->textType, EMulTextType::Upper) << "SetText stores the key and the parameters only";
  const std::vector<tv::FormatArg> stored = label->Parameters();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].ToString(), "Ann") << "the text is owned, not viewed";
  EXPECT_EQ(stored[1].GetKind(), tv::FormatArg::Kind::Int);
}

TEST_F(MulLanguageTextTest, WithoutLabelOrLoaderOnlyWarns) {
  auto* bare = runtime().CreateObject("Bare")->AddComponent<tv::MulLanguageText>();
  EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "MulLanguageText: no text label on 'Bare'."));
  EXPECT_EQ(bare->text.Get(), nullptr);

  // With the loader gone the key cannot be looked up, and neither creating the component nor
  // SetText may blank the label.
  runtime().DestroyNow(&loader_->GetObject());
  engine::Object* object = MakeLabelObject("Orphan");
  object->GetComponent<engine::Text>()->SetText("kept");
  object->AddComponent<tv::MulLanguageText>()->SetText("greeting", EMulTextType::Normal);
  EXPECT_EQ(object->GetComponent<engine::Text>()->GetText(), "kept");
}

}  // namespace
