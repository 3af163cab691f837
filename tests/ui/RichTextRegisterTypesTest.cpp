/*
 * Checks that the label and text-effect classes can be made from their registered names, and that
 * templates using them build working objects. The first test goes through the name lookup, class
 * by class. The second loads a prefab from the fixture folder, instantiates it, copies the live
 * result, and holds both objects to the same label, effect and mesh values.
 */
#include <gtest/gtest.h>

#include "MadeByNameTestSupport.h"
#include "RichTextTestSupport.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "ui/BreathComponent.h"
#include "ui/TextJump.h"
#include "ui/TextOutline.h"
#include "ui/TextSpacing.h"
#include "ui/UIEffect_OnceScale.h"
#include "ui/XText.h"

namespace {

using ui_register_tests::ExpectMadeByName;

class RichTextRegisterTypesTest : public richtext_tests::RichTextTest {};

TEST_F(RichTextRegisterTypesTest, EveryClassIsMadeByNameWithItsFields) {
  ExpectMadeByName<tv::XT::XText>("XText",
                                  {"IsRefreshData", "texData", "lineWidth", "text", "font", "color"});
  ExpectMadeByName<tv::TextJump>("TextJump", {"jumpTime"});
  ExpectMadeByName<tv::TextOutline>("TextOutline", {"OutlineColor", "OutlineWidth"});
  ExpectMadeByName<tv::TextSpacing>("TextSpacing", {"_textSpacing"});
  ExpectMadeByName<tv::BreathComponent>("BreathComponent",
                                        {"breathType", "scale_multiple", "scale_doTime", "scale_waitTime"});
  ExpectMadeByName<tv::UIEffect_OnceScale>("UIEffect_OnceScale", {});
}

TEST_F(RichTextRegisterTypesTest, TemplatesAttachAndCopyTheLabel) {
  engine::AssetStore& store = runtime().Service<engine::AssetStore>();
  store.SetRoot(richtext_tests::SourceRoot() / "tests" / "fixtures" / "richtext");
  const auto chat = store.Load<engine::ObjectTemplate>("Prefabs/Chat.prefab").Result();
  // The root folder is set before the load because the prefab path is relative to it. A failed
  // load has to end the test here, since the template is dereferenced next.
  ASSERT_TRUE(chat);
  engine::Object* built = engine::Instantiate(*chat);
  ASSERT_NE(built, nullptr);
  engine::Object* copy = engine::Instantiate(*built);  // a live copy takes the table before the text
  for (engine::Object* root : {built, copy}) {
    auto* label = root->FindComponentBelow<tv::XT::XText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->lineWidth, 2);
    EXPECT_FLOAT_EQ(root->FindComponentBelow<tv::BreathComponent>()->scale_multiple, 1.5f);
    // The mesh is read only after this update, which makes the canvas rebuild it.
    label->GetCanvas()->UpdateNow();
    ASSERT_EQ(label->Mesh().vertices.size(), 10u * 4);
    // Each quad has four vertices, so index 9 * 4 = 36 is the first corner of the tenth and last
    // quad.
    EXPECT_EQ(label->Mesh().vertices[9 * 4].uv0, (engine::Vector4{30, 21, 0, 0}));  // sad: idx 3, 2 frames
  }
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
