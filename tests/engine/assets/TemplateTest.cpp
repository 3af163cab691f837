/*
 * Checks the path from a JSON template through the store and Instantiate to live objects. Loading
 * parses the file, resolves nested templates, overrides and assets, and logs parts it cannot use;
 * building then creates the tree, fills the fields, binds path references and wakes the active
 * part. Probe types cover the supported field kinds, setters, copiers, custom transforms and
 * subclasses. Most tests write small templates to a scratch root, because the fixture folder holds
 * only the well-formed ones they share.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AssetTestSupport.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

using namespace engine;
using asset_tests::AssetTest;
using asset_tests::TestCellView;
using asset_tests::TestPanelView;
using Calls = std::vector<std::string>;

// The gap between 0 and 3 makes a value differ from its place in the name list: Stormy is the
// second name but the number 3.
enum class Mood : int8_t { Calm = 0, Stormy = 3 };

// Holds one member for each kind of value that a template field can have. The defaults differ from
// what EveryFieldKind writes, so a field that was skipped is noticed.
class FieldProbe : public Behaviour {
 public:
  bool flag = false;
  int32_t i32 = 0;
  int64_t i64 = 0;
  uint8_t u8 = 0;
  float f = 0;
  double d = 0;
  std::string text;
  Vector2 v2;
  Vector3 v3;
  Vector4 v4;
  Vector2Int v2i;
  Vector3Int v3i;
  Color colour;
  // Filled from three numbers in the tests, to check that a missing alpha becomes 1.
  Color colour3;
  Mood mood = Mood::Calm;
  // Declared without a name table, so this one is given as a number, while mood accepts its member
  // names.
  Mood moodByNumber = Mood::Calm;
  std::vector<int32_t> ints;
  std::vector<std::string> texts;
  std::vector<Mood> moods;
  std::shared_ptr<Texture> texture;
  std::vector<std::shared_ptr<Sprite>> sprites;
  Ref<Object> self;
  Ref<Object> child;
  Ref<FieldProbe> probe;
  std::vector<Ref<Transform>> transforms;
};

// Uses FieldProbe's declaration through its registered base.
class SubProbe : public FieldProbe {};

// An engine component kind whose setter does more than store.
class TestGauge : public Component {
 public:
  // The value is private and reachable only through the getter and setter, which forces the field
  // list to use an Accessor and not a member pointer.
  int32_t Value() const { return value_; }
  void SetValue(int32_t v) {
    value_ = v;
    ++sets;
  }
  // Counts SetValue calls, so a test can tell that the field list went through the setter and did
  // so once.
  int sets = 0;
  // Set only by the copier registered for this kind, never by the setter, which separates a copied
  // gauge from one built from a template.
  bool copiedByKind = false;

 private:
  int32_t value_ = 0;
};

// A transform kind with a value of its own.
class TestRect : public Transform {
 public:
  Vector2 size;
  // The base call carries over the ordinary transform values. The cast allows a source of another
  // transform kind, in which case size keeps its present value.
  void CopyLocalValues(const Transform& other) override {
    Transform::CopyLocalValues(other);
    if (auto* rect = dynamic_cast<const TestRect*>(&other)) size = rect->size;
  }
};

// Fills two global registries: TypeRegistry links each class to its bases and a name,
// ComponentKinds holds the template fields. SubProbe gets only the first, so its fields have to be
// found through FieldProbe.
void RegisterProbeTypes() {
  auto& types = TypeRegistry::Global();
  types.Register<FieldProbe, Behaviour, Component>("FieldProbe");
  types.Register<SubProbe, FieldProbe>("SubProbe");
  auto& kinds = ComponentKinds::Global();
  kinds.DeclareFields<FieldProbe>(
      FieldsOf<FieldProbe>()
          .Field("flag", &FieldProbe::flag)
          .Field("i32", &FieldProbe::i32)
          .Field("i64", &FieldProbe::i64)
          .Field("u8", &FieldProbe::u8)
          .Field("f", &FieldProbe::f)
          .Field("d", &FieldProbe::d)
          .Field("text", &FieldProbe::text)
          .Field("v2", &FieldProbe::v2)
          .Field("v3", &FieldProbe::v3)
          .Field("v4", &FieldProbe::v4)
          .Field("v2i", &FieldProbe::v2i)
          .Field("v3i", &FieldProbe::v3i)
          .Field("colour", &FieldProbe::colour)
          .Field("colour3", &FieldProbe::colour3)
          .Field("mood", &FieldProbe::mood, EnumNames<Mood>({{"Calm", Mood::Calm}, {"Stormy", Mood::Stormy}}))
          .Field("moodByNumber", &FieldProbe::moodByNumber)
          .Field("ints", &FieldProbe::ints)
          .Field("texts", &FieldProbe::texts)
          .Field("moods", &FieldProbe::moods,
                 EnumNames<Mood>({{"Calm", Mood::Calm}, {"Stormy", Mood::Stormy}}))
          .Field("texture", &FieldProbe::texture)
          .Field("sprites", &FieldProbe::sprites)
          .Field("self", &FieldProbe::self)
          .Field("child", &FieldProbe::child)
          .Field("probe", &FieldProbe::probe)
          .Field("transforms", &FieldProbe::transforms));
  // TestGauge is registered as an engine kind with a field list for reading templates and a copier
  // of its own for live copies.
  kinds.Register<TestGauge>("TestGauge",
                            FieldsOf<TestGauge>().Accessor("value", &TestGauge::Value, &TestGauge::SetValue),
                            [](const Component& from, Component& to, FieldCopyContext&) {
                              // The static casts rely on both arguments being TestGauge, the kind
                              // this copier is registered for.
                              auto& gauge = static_cast<TestGauge&>(to);
                              gauge.SetValue(static_cast<const TestGauge&>(from).Value());
                              gauge.copiedByKind = true;
                            });
  // Extend takes over the fields of the plain Transform, so a template may set "position" next to
  // "size". The result of Find is used directly, so Transform must already be registered when this
  // runs.
  kinds.RegisterTransform<TestRect>("TestRect",
                                    FieldsOf<TestRect>()
                                        .Extend(kinds.Find(std::type_index(typeid(Transform)))->fields)
                                        .Field("size", &TestRect::size));
}

class TemplateTest : public AssetTest {
 protected:
  // The base constructor has already registered the shared test behaviours and set the store's
  // root, so a test body can load templates at once.
  TemplateTest() { RegisterProbeTypes(); }

  // Loads through the store and takes the result straight away. Keys leave out the .json ending:
  // "probe" reads probe.json.
  std::shared_ptr<ObjectTemplate> Template(const std::string& key) {
    return store().Load<ObjectTemplate>(key).Result();
  }

  // A template "Probe" (FieldProbe with i32 = 1, a child A with a child B) with one extra part.
  static std::string ProbeTemplate(const std::string& rootExtra = "", const std::string& componentsExtra = "",
                                   const std::string& fieldsExtra = "",
                                   const std::string& childrenExtra = "") {
    // The pieces are pasted in as raw text, so commas matter: rootExtra and componentsExtra must
    // end with one, fieldsExtra and childrenExtra must begin with one. For example, fieldsExtra of
    // , "u8": 256 gives "fields": {"i32": 1, "u8": 256}.
    return R"({"kind": "template", "root": {"name": "Probe", )" + rootExtra + R"("components": [)" +
           componentsExtra + R"({"type": "FieldProbe", "fields": {"i32": 1)" + fieldsExtra +
           R"(}}], "children": [{"name": "A", "children": [{"name": "B"}]})" + childrenExtra + "]}}";
  }
};

TEST_F(TemplateTest, NestedTemplateWithOverridesAndPathReferences) {
  auto panelTemplate = Template("Prefabs/Panel.prefab");
  ASSERT_TRUE(panelTemplate);
  // A well-formed template must load in silence. Checking here, before Instantiate, keeps load
  // messages apart from build messages.
  EXPECT_TRUE(log().Entries().empty());
  hooks_.Clear();
  Object* panel = Instantiate(*panelTemplate);
  ASSERT_TRUE(panel);
  // Awake and OnEnable of the active part ran inside Instantiate, in tree order, with the fields set.
  EXPECT_EQ(hooks_.calls, (Calls{"Panel.Awake", "Cell1.Awake", "Cell1.OnEnable"}));

  // Cell2 is missing from the hooks because it is inactive, though it is built in full, as the
  // checks on its name and m_icon show.
  EXPECT_EQ(panel->Name(), "Panel");
  EXPECT_EQ(panel->Layer(), runtime().NameToLayer("UI"));
  EXPECT_EQ(panel->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
  // The angle passes through a quaternion and back, so it is compared with a tolerance.
  EXPECT_NEAR(panel->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3);
  ASSERT_EQ(panel->Children().size(), 3u);
  Object* title = panel->Children()[0];
  Object* cell1 = panel->Children()[1];
  Object* cell2 = panel->Children()[2];
  EXPECT_EQ(title->Tag(), "Heading");
  EXPECT_EQ(title->Layer(), 8);
  EXPECT_EQ(cell1->Name(), "Cell1");
  // The override replaces only the position; the scale it does not mention still comes from the
  // nested template.
  EXPECT_EQ(cell1->GetTransform().LocalPosition(), (Vector3{5, 0, 0}));  // override
  EXPECT_EQ(cell1->GetTransform().LocalScale(), (Vector3{2, 2, 1}));     // from the nested template
  EXPECT_EQ(cell2->Name(), "Cell2");
  EXPECT_FALSE(cell2->IsActiveSelf());

  auto* view = panel->GetComponent<TestPanelView>();
  ASSERT_TRUE(view);
  // The title's name could be read in Awake, so references are bound before the first hook runs.
  EXPECT_EQ(view->titleAtAwake, "Title");
  EXPECT_EQ(view->m_title.Get(), title);
  // The path leads to an object, but the field is a Ref to Transform, so the object's transform is
  // bound. In the next line the same happens with a TestCellView.
  EXPECT_EQ(view->m_firstIcon.Get(), &cell1->Children()[0]->GetTransform());
  EXPECT_EQ(view->m_secondCell.Get(), cell2->GetComponent<TestCellView>());
  ASSERT_TRUE(view->m_boat);
  EXPECT_EQ(view->m_boat->Name(), "Textures/boat.png");
  EXPECT_EQ(view->m_count, 2);
  // A reference inside the nested template is relative to that template's root.
  EXPECT_EQ(cell1->GetComponent<TestCellView>()->m_icon.Get(), cell1->Children()[0]);
  // Both cells come from the same nested template, yet each points to its own icon and not to the
  // other's.
  EXPECT_EQ(cell2->GetComponent<TestCellView>()->m_icon.Get(), cell2->Children()[0]);
  EXPECT_EQ(cell1->Children()[0]->Tag(), "CellIcon");
}

TEST_F(TemplateTest, InstancesAreSeparateAndResetIsOptional) {
  auto panelTemplate = Template("Prefabs/Panel.prefab");
  Object* parent = runtime().CreateObject("Parent");
  Object* first = Instantiate(*panelTemplate, parent);
  // The same template again, now moved to the origin of the parent with no rotation.
  Object* second = Instantiate(*panelTemplate, parent, ResetTransform::Yes);
  ASSERT_EQ(parent->Children(), (std::vector<Object*>{first, second}));
  EXPECT_EQ(first->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(second->GetTransform().LocalPosition(), Vector3::Zero());
  // Awake still saw the template's position, so behaviours cannot rely on the reset values there.
  EXPECT_EQ(second->GetComponent<TestPanelView>()->positionAtAwake,
            (Vector3{1, 2, 3}));  // reset comes after Awake
  EXPECT_EQ(second->GetTransform().LocalRotation(), Quaternion::Identity());
  // References are bound anew for each instance. If the template kept the bound objects, the
  // second title would point into the first tree.
  EXPECT_EQ(second->GetComponent<TestPanelView>()->m_title.Get(), second->Children()[0]);
  EXPECT_EQ(first->GetComponent<TestPanelView>()->m_title.Get(), first->Children()[0]);
}

TEST_F(TemplateTest, EveryFieldKind) {
  // Values sit at the edges of their types: 9000000000 does not fit in 32 bits, and 255 is the
  // largest uint8_t. The texture is only described, by a 4 by 2 entry in tex.png.json, and is
  // loaded by the key "tex.png".
  UseScratch({{"tex.png.json", R"({"kind": "texture", "width": 4, "height": 2})"},
              {"probe.json", ProbeTemplate("", "", R"(, "flag": true, "i64": 9000000000, "u8": 255, "f": 1.5,
                 "d": 0.1, "text": "héllo", "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "v2i": [3, 4],
                 "v3i": [5, 6, 7], "colour": [0.1, 0.2, 0.3, 0.4], "colour3": [1, 0, 0], "mood": "Stormy",
                 "moodByNumber": 3, "ints": [1, 2, 3], "texts": ["a", "b"], "moods": ["Calm", 3],
                 "texture": "tex.png", "sprites": ["tex.png", null, "tex.png"], "self": "", "child": "A/B",
                 "probe": ".", "transforms": ["A", "A/B"])")}});
  auto probeTemplate = Template("probe");
  ASSERT_TRUE(probeTemplate);
  // No messages, so every value was accepted; the checks below then compare the values themselves.
  EXPECT_TRUE(log().Entries().empty());
  Object* root = Instantiate(*probeTemplate);
  auto* p = root->GetComponent<FieldProbe>();
  Object* a = root->Children()[0];
  Object* b = a->Children()[0];
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->i32, 1);
  EXPECT_EQ(p->i64, 9000000000);
  EXPECT_EQ(p->u8, 255);
  EXPECT_EQ(p->f, 1.5f);
  EXPECT_EQ(p->d, 0.1);
  EXPECT_EQ(p->text, "héllo");
  EXPECT_EQ(p->v2, (Vector2{1, 2}));
  EXPECT_EQ(p->v3, (Vector3{1, 2, 3}));
  EXPECT_EQ(p->v4, (Vector4{1, 2, 3, 4}));
  EXPECT_EQ(p->v2i, (Vector2Int{3, 4}));
  EXPECT_EQ(p->v3i, (Vector3Int{5, 6, 7}));
  EXPECT_EQ(p->colour, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  // Three numbers were given, and the fourth component is filled in as 1.
  EXPECT_EQ(p->colour3, (Color{1, 0, 0, 1}));
  EXPECT_EQ(p->mood, Mood::Stormy);
  EXPECT_EQ(p->moodByNumber, Mood::Stormy);
  EXPECT_EQ(p->ints, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(p->texts, (std::vector<std::string>{"a", "b"}));
  // One list mixes a member name and a number, and both go through the same conversion.
  EXPECT_EQ(p->moods, (std::vector<Mood>{Mood::Calm, Mood::Stormy}));
  ASSERT_TRUE(p->texture);
  EXPECT_EQ(p->texture->Width(), 4);
  ASSERT_EQ(p->sprites.size(), 3u);
  // A texture key used for a sprite field gives a sprite that covers the whole texture, 4 by 2
  // here.
  EXPECT_EQ(p->sprites[0]->GetRect(), (Rect{0, 0, 4, 2}));
  // A null entry keeps its place as an empty pointer, so later items do not shift.
  EXPECT_EQ(p->sprites[1], nullptr);
  EXPECT_EQ(p->sprites[2], p->sprites[0]);  // one read of the key as a sprite
  EXPECT_EQ(p->self.Get(), root);
  // "A/B" is walked from the root by child names: first A, then its child B.
  EXPECT_EQ(p->child.Get(), b);
  // "." stands for the root itself, and as the field is a component reference, the FieldProbe on
  // it is bound.
  EXPECT_EQ(p->probe.Get(), p);
  EXPECT_EQ(p->transforms, (std::vector<Ref<Transform>>{&a->GetTransform(), &b->GetTransform()}));
}

// One way to spoil a valid template. The four extra strings go to ProbeTemplate as they are, and
// inMessage is a part of the warning that must appear.
struct BadTemplateCase {
  const char* what;
  std::string rootExtra, componentsExtra, fieldsExtra, childrenExtra;
  const char* inMessage;
};

TEST_F(TemplateTest, BadPartsAreLoggedOnceAndTheRestIsBuilt) {
  const BadTemplateCase cases[] = {
      {"unknown component type", "", R"({"type": "Nope"}, )", "", "", "unknown component type 'Nope'"},
      {"missing asset", "", "", R"(, "texture": "gone.png")", "", "asset 'gone.png' could not be loaded"},
      {"missing template", "", "", "", R"(, {"template": "Prefabs/Gone.prefab"})",
       "asset 'Prefabs/Gone.prefab'"},
      {"unknown field", "", "", R"(, "nope": 1)", "", "'FieldProbe' has no template field 'nope'"},
      {"wrong type", "", "", R"(, "i64": "x")", "", "FieldProbe.i64: expected a whole number"},
      {"out of range", "", "", R"(, "u8": 256)", "", "FieldProbe.u8: number 256 out of range"},
      {"float out of range", "", "", R"(, "f": 1e300)", "", "FieldProbe.f: number out of range"},
      {"fractional vector", "", "", R"(, "v2i": [1.5, 2])", "", "FieldProbe.v2i: expected whole numbers"},
      {"unknown enum member", "", "", R"(, "mood": "Sunny")", "", "unknown member 'Sunny'"},
      {"bad path", "", "", R"(, "child": "A/Zed")", "", "path 'A/Zed' leads to no object"},
      {"unknown layer", R"("layer": "Nowhere", )", "", "", "", "unknown layer 'Nowhere'"},
      {"unknown entry", R"("childs": [], )", "", "", "", "unknown entry \"childs\""},
      {"bad list item", "", "", R"(, "ints": [1, "x", 3])", "", "FieldProbe.ints[1]"},
      {"transform as component", "", R"({"type": "Transform"}, )", "", "", "is a transform type"},
      {"unknown transform", R"("transform": {"type": "Blob"}, )", "", "", "",
       "unknown transform type 'Blob'"},
      {"child not an object", "", "", "", R"(, 5)", "a child must be an object"},
  };
  // Each case spoils one part and expects one warning, with the rest of the template still usable.
  for (const BadTemplateCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder per case, removed at the end of the pass. The key is "bad" each time, so the
    // test depends on SetRoot making the store read the new file.
    asset_tests::ScratchRoot root;
    root.Write("bad.json", ProbeTemplate(c.rootExtra, c.componentsExtra, c.fieldsExtra, c.childrenExtra));
    store().SetRoot(root.Path());
    // Emptied before the load, so the count below covers this case alone.
    log().Clear();
    auto badTemplate = Template("bad");
    ASSERT_TRUE(badTemplate);
    // Counts entries of every level. A bad part reported twice, or an error next to the warning,
    // would fail here.
    ASSERT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(log().Entries()[0].level, LogLevel::Warning);
    EXPECT_NE(log().Entries()[0].text.find("Template 'bad'"), std::string::npos) << log().Entries()[0].text;
    EXPECT_NE(log().Entries()[0].text.find(c.inMessage), std::string::npos) << log().Entries()[0].text;
    Object* probe = Instantiate(*badTemplate);
    ASSERT_TRUE(probe->GetComponent<FieldProbe>());
    // The valid i32 sits beside the bad field in the same component, so this shows that only the
    // bad part was dropped.
    EXPECT_EQ(probe->GetComponent<FieldProbe>()->i32, 1);
    EXPECT_EQ(probe->Children()[0]->Name(), "A");
    // Removed at once and not at the end of a frame, because the loop runs no frames between the
    // cases.
    runtime().DestroyNow(probe);
  }
}

// Includes a in b and b in a. Loading a reads b, meets a again and cuts there, so the result is A
// with one child B that has no children.
TEST_F(TemplateTest, TemplatesThatIncludeThemselvesAreCutOnce) {
  UseScratch({{"a.json", R"({"kind": "template", "root": {"name": "A", "children": [{"template": "b"}]}})"},
              {"b.json", R"({"kind": "template", "root": {"name": "B", "children": [{"template": "a"}]}})"}});
  auto a = Template("a");
  ASSERT_TRUE(a);
  // A single warning for the whole cycle, not one per level or per file.
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log().Entries()[0].text.find("refers to itself") != std::string::npos);
  Object* built = Instantiate(*a);
  ASSERT_EQ(built->Children().size(), 1u);
  EXPECT_EQ(built->Children()[0]->Name(), "B");
  EXPECT_TRUE(built->Children()[0]->Children().empty());
}

// A template can check at load that a path exists, but here the missing component is reported only
// when the objects are built.
TEST_F(TemplateTest, ComponentReferenceToAnObjectWithoutItWarnsWhenBuilt) {
  UseScratch({{"p.json", ProbeTemplate("", "", R"(, "probe": "A/B")")}});
  auto probeTemplate = Template("p");
  // "A/B" is a valid path, so loading has nothing to report yet.
  EXPECT_TRUE(log().Entries().empty());
  Object* root = Instantiate(*probeTemplate);
  // The reference stays empty and the build goes on, so users of such a field have to test it.
  EXPECT_EQ(root->GetComponent<FieldProbe>()->probe.Get(), nullptr);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "Template 'p': probe: 'A/B' has no FieldProbe"));
}

TEST_F(TemplateTest, DisabledBehaviourWakesWithoutEnabling) {
  UseScratch({{"t.json", R"({"kind": "template", "root": {"name": "T", "components": [
      {"type": "TestCellView", "enabled": false}]}})"}});
  hooks_.Clear();
  Object* root = Instantiate(*Template("t"));
  EXPECT_FALSE(root->GetComponent<TestCellView>()->IsEnabled());
  // Awake depends on the object being active and OnEnable also on the behaviour being enabled, so
  // only the first one is recorded.
  EXPECT_EQ(hooks_.calls, (Calls{"T.Awake"}));
}

TEST_F(TemplateTest, InactiveRootWakesNothing) {
  UseScratch({{"t.json", R"({"kind": "template", "root": {"name": "T", "active": false,
      "components": [{"type": "TestCellView"}]}})"}});
  hooks_.Clear();
  Object* root = Instantiate(*Template("t"));
  EXPECT_FALSE(root->IsActiveSelf());
  // The tree is complete at this point, but waking is put off until the object becomes active.
  EXPECT_TRUE(hooks_.calls.empty());
  root->SetActive(true);
  // The first activation runs the delayed Awake and then OnEnable, in the same order as for an
  // active root.
  EXPECT_EQ(hooks_.calls, (Calls{"T.Awake", "T.OnEnable"}));
}

TEST_F(TemplateTest, SubclassUsesItsBasesFields) {
  UseScratch({{"t.json", R"({"kind": "template", "root": {"name": "T", "components": [
      {"type": "SubProbe", "fields": {"i32": 42}}]}})"}});
  Object* root = Instantiate(*Template("t"));
  // GetComponent finds the object by its base class; the cast proves that a SubProbe was made and
  // not a plain FieldProbe.
  auto* probe = dynamic_cast<SubProbe*>(root->GetComponent<FieldProbe>());
  ASSERT_TRUE(probe);
  // SubProbe has no field declaration of its own, so the value can only have come in through
  // FieldProbe's list.
  EXPECT_EQ(probe->i32, 42);
}

TEST_F(TemplateTest, EngineKindsReadThroughTheirFieldListAndCopyWithTheirCopier) {
  UseScratch({{"g.json", R"({"kind": "template", "root": {"name": "G", "components": [
      {"type": "TestGauge", "fields": {"value": 4}}]}})"}});
  Object* root = Instantiate(*Template("g"));
  auto* gauge = root->GetComponent<TestGauge>();
  ASSERT_TRUE(gauge);
  EXPECT_EQ(gauge->Value(), 4);
  // Reading the field called the setter exactly once, so any further work in a setter is done once
  // as well.
  EXPECT_EQ(gauge->sets, 1);
  // Building from a template uses the field list and leaves the copier alone.
  EXPECT_FALSE(gauge->copiedByKind);
  // The source is now a live object, so the copier runs, which the flag below confirms.
  auto* copied = Instantiate(*root)->GetComponent<TestGauge>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->Value(), 4);
  EXPECT_TRUE(copied->copiedByKind);
}

TEST_F(TemplateTest, TransformKindReplacesTheTransformAndOverridesUseIt) {
  // r defines a TestRect with a size and a position. outer nests it twice: the first use changes
  // only the size, the second asks for another transform type.
  UseScratch({{"r.json", R"({"kind": "template", "root": {"name": "R",
      "transform": {"type": "TestRect", "fields": {"size": [10, 20], "position": [1, 0, 0]}}}})"},
              {"outer.json", R"({"kind": "template", "root": {"name": "O", "children": [
      {"template": "r", "transform": {"fields": {"size": [5, 5]}}},
      {"template": "r", "transform": {"type": "Transform"}}]}})"}});
  auto outer = Template("outer");
  ASSERT_TRUE(outer);
  // The warning comes from the second child, whose override names a different kind.
  EXPECT_EQ(log().Count(LogLevel::Warning), 1u);  // an override cannot change the kind
  Object* built = Instantiate(*outer);
  auto* rect = dynamic_cast<TestRect*>(&built->Children()[0]->GetTransform());
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->size, (Vector2{5, 5}));
  // The override named only the size, so the position from r remains.
  EXPECT_EQ(rect->LocalPosition(), (Vector3{1, 0, 0}));
  // The refused override changes nothing: the child keeps its TestRect with the size from r.
  EXPECT_EQ(dynamic_cast<TestRect*>(&built->Children()[1]->GetTransform())->size, (Vector2{10, 20}));

  // A copy of the live child keeps its kind and takes the current size of 5 by 5, not the 10 by 20
  // written in r.
  auto* copiedRect = dynamic_cast<TestRect*>(&Instantiate(*built->Children()[0])->GetTransform());
  ASSERT_TRUE(copiedRect);
  EXPECT_EQ(copiedRect->size, (Vector2{5, 5}));
  EXPECT_EQ(copiedRect->LocalPosition(), (Vector3{1, 0, 0}));
}

}  // namespace

namespace {

// An engine kind with template fields, and a game class that derives from it.
class Gauge : public engine::Component {
 public:
  int32_t value = 0;
};
// Added to the type registry only. It never becomes a component kind itself, so its fields must
// come from Gauge.
class RedGauge : public Gauge {};

TEST_F(TemplateTest, RegisteredSubclassOfAnEngineKindIsBuiltAsItself) {
  // Gauge is registered without a copier, since this test only builds from a template. The
  // registration must come before the load, where the component type is looked up.
  engine::ComponentKinds::Global().Register<Gauge>("Gauge",
                                                   engine::FieldsOf<Gauge>().Field("value", &Gauge::value));
  engine::TypeRegistry::Global().Register<RedGauge, Gauge, engine::Component>("RedGauge");
  UseScratch({{"t.json", R"({"kind": "template", "root": {"name": "T", "components": [
      {"type": "RedGauge", "fields": {"value": 7}}]}})"}});
  Object* root = Instantiate(*Template("t"));
  auto* gauge = root->GetComponent<Gauge>();
  ASSERT_NE(gauge, nullptr);
  // Using Gauge's field list must not mean creating a Gauge: the object has to be of the type
  // named in the template.
  EXPECT_NE(dynamic_cast<RedGauge*>(gauge), nullptr);
  EXPECT_EQ(gauge->value, 7);
}

}  // namespace
