/*
 * Turns the JSON descriptors of templates and scenes into ObjectTemplate and SceneAsset objects.
 * The two functions at the end check the top-level shape, then a TemplateReader walks the object
 * tree: ReadNode and ReadEntry call each other for children, and the fields of transforms and
 * components end in ReadValue. Reference paths are only stored during that walk; ResolvePaths
 * turns them into child indices in a second pass, which has to wait until the tree is complete. A
 * wrong top-level shape fails the asset, while a mistake deeper down is logged and the part
 * concerned is dropped or left at its default.
 */
#include "engine/assets/TemplateReader.h"

#include <rapidjson/document.h>

#include <cmath>
#include <initializer_list>
#include <optional>

#include "engine/assets/AssetJson.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TemplateNode.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, std::string key, std::unique_ptr<detail::TemplateNode> root)
    : Asset(std::move(name)), key_(std::move(key)), root_(std::move(root)) {}

// Defined here, where TemplateNode is a complete type, because unique_ptr needs that to delete the
// tree.
ObjectTemplate::~ObjectTemplate() = default;

// Dereferences root_ unchecked, so the constructor must be given a tree. ReadTemplateDescriptor
// can rely on this because ReadNode returns a node even for faulty input.
const std::string& ObjectTemplate::RootName() const {
  return root_->name;
}

SceneAsset::SceneAsset(std::string name, std::string key, std::vector<detail::TemplateEntry> roots)
    : Asset(std::move(name)),
      key_(std::move(key)),
      roots_(std::make_unique<std::vector<detail::TemplateEntry>>(std::move(roots))) {}

SceneAsset::~SceneAsset() = default;

namespace detail {
namespace {

using rapidjson::Value;

// Objects nested deeper than this inside one template are left out (the JSON depth limit keeps it lower).
constexpr int kMaxObjectDepth = 100;

std::string Text(const Value& v) {
  return std::string(v.GetString(), v.GetStringLength());
}

bool Allowed(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view allowed : names)
    if (name == allowed) return true;
  return false;
}

// Reads a whole number in [min, max]. On failure it returns false with the reason in problem; out
// may already hold the refused number by then, so callers use it only after true. With limits 0 to
// 10, 3.0 gives 3, 3.5 is "expected a whole number" and 12 is "out of range".
bool ReadInteger(const Value& json, int64_t min, int64_t max, int64_t& out, std::string& problem) {
  if (json.IsInt64()) {
    out = json.GetInt64();
  } else if (json.IsDouble()) {
    // The range test is written as a negated "inside" test so that NaN, which fails every
    // comparison, is refused too. The limit of 9.2e18 lies just below 2^63, about 9.223e18.
    const double d = json.GetDouble();
    // Whole numbers written with a fraction part ("3.0") are accepted; the range test comes first, so
    // the conversion below is always defined.
    if (!(d >= -9.2e18 && d <= 9.2e18) || std::trunc(d) != d) {
      problem = "expected a whole number";
      return false;
    }
    out = static_cast<int64_t>(d);
  } else if (json.IsNumber()) {
    // Reached by unsigned integers above the int64 maximum, which rapidjson reports neither as
    // Int64 nor as Double.
    problem = "number out of range";
    return false;
  } else {
    problem = "expected a whole number, got " + std::string(JsonTypeName(json));
    return false;
  }
  if (out < min || out > max) {
    problem = "number " + std::to_string(out) + " out of range";
    return false;
  }
  return true;
}

// Reads the object trees of one asset. It holds references to the context and its runtime, so it
// must not outlive the read; label_ opens each warning so the log tells which asset is meant.
class TemplateReader {
 public:
  TemplateReader(AssetReadContext& context, std::string label)
      : context_(context), runtime_(context.GetRuntime()), label_(std::move(label)) {}

  std::unique_ptr<TemplateNode> ReadNode(const Value& json, const std::string& parentPath, int depth) {
    auto node = std::make_unique<TemplateNode>();
    // Starts from the kind registered for Transform, so that "fields" given without a "type" still
    // has a field list to be checked against. ReadTransform replaces it when a type is named.
    node->transformKind = ComponentKinds::Global().Find(std::type_index(typeid(Transform)));
    // The name is read before anything else because the path used in later warnings is built from
    // it. A bad name is therefore reported against the parent.
    if (const Value* name = Member(json, "name")) {
      if (name->IsString())
        node->name = Text(*name);
      else
        Warn(parentPath, "\"name\" must be a text");
    }
    // Path from the root by names, such as "Car/Wheel" for a child Wheel of the root Car.
    const std::string where = parentPath.empty() ? node->name : parentPath + "/" + node->name;
    // Unknown entries are only reported, so a misspelt key leaves its default in place and the
    // rest of the object is still read.
    for (auto it = json.MemberBegin(); it != json.MemberEnd(); ++it) {
      const std::string_view key(it->name.GetString(), it->name.GetStringLength());
      if (!Allowed(key, {"name", "tag", "layer", "active", "transform", "components", "children"}))
        Warn(where, "unknown entry \"" + std::string(key) + "\" ignored");
    }
    if (const Value* tag = Member(json, "tag")) {
      if (tag->IsString())
        node->tag = Text(*tag);
      else
        Warn(where, "\"tag\" must be a text");
    }
    if (const Value* layer = Member(json, "layer")) {
      // A value that is not a text becomes -1 and shares the failure branch with names the runtime
      // answers with a negative number; the node then keeps its default layer.
      const int32_t number = layer->IsString() ? runtime_.NameToLayer(Text(*layer)) : -1;
      if (number >= 0)
        node->layer = number;
      else
        Warn(where,
             layer->IsString() ? "unknown layer '" + Text(*layer) + "'" : "\"layer\" must be a layer name");
    }
    if (const Value* active = Member(json, "active")) {
      if (active->IsBool())
        node->active = active->GetBool();
      else
        Warn(where, "\"active\" must be true or false");
    }
    if (const Value* transform = Member(json, "transform"))
      ReadTransform(*transform, node->transformKind, node->transformValues, where, true);
    if (const Value* components = Member(json, "components")) {
      if (!components->IsArray()) Warn(where, "\"components\" must be a list");
      // The loop tests IsArray again so that a value of the wrong type, just reported, runs zero
      // rounds; Size() may only be called on an array.
      for (rapidjson::SizeType i = 0; components->IsArray() && i < components->Size(); ++i)
        ReadComponent((*components)[i], *node, where);
    }
    if (const Value* children = Member(json, "children")) {
      if (!children->IsArray()) {
        // The root has depth 0, so objects exist down to depth 100 and it is the children of those
        // that are left out, with one warning per parent.
        Warn(where, "\"children\" must be a list");
      } else if (depth >= kMaxObjectDepth && children->Size() > 0) {
        Warn(where, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels left out");
      } else {
        // A child that cannot be read is skipped and the later ones move up. Child indices are
        // therefore final only after this loop, one reason why paths are resolved later.
        for (rapidjson::SizeType i = 0; i < children->Size(); ++i)
          if (auto entry = ReadEntry((*children)[i], where, depth + 1))
            node->children.push_back(std::move(*entry));
      }
    }
    return node;
  }

  // An object written inline, or another template by key with overrides of its root.
  std::optional<TemplateEntry> ReadEntry(const Value& json, const std::string& parentPath, int depth) {
    if (!json.IsObject()) {
      Warn(parentPath, "a child must be an object, got " + std::string(JsonTypeName(json)));
      return std::nullopt;
    }
    // From here on the entry takes one of two forms: node set for an inline object, or nested set
    // for another template plus its overrides.
    TemplateEntry entry;
    const Value* templateKey = Member(json, "template");
    if (!templateKey) {
      entry.node = ReadNode(json, parentPath, depth);
      return entry;
    }
    if (!templateKey->IsString()) {
      Warn(parentPath, "\"template\" must be a key");
      return std::nullopt;
    }
    const std::string key = Text(*templateKey);
    std::string reason;
    // Without its template the child has nothing to override, so a failed load drops the whole
    // child and not just the reference.
    entry.nested = context_.LoadDependency<ObjectTemplate>(key, reason);
    if (!entry.nested) {
      Warn(parentPath, "asset '" + key + "' could not be loaded: " + reason);
      return std::nullopt;
    }
    if (const Value* name = Member(json, "name")) {
      if (name->IsString())
        entry.name = Text(*name);
      else
        Warn(parentPath, "\"name\" must be a text");
    }
    // Built after the name override has been stored, so that entry.Name() can take it into account
    // in the warnings below.
    const std::string where = (parentPath.empty() ? "" : parentPath + "/") + entry.Name();
    for (auto it = json.MemberBegin(); it != json.MemberEnd(); ++it) {
      const std::string_view member(it->name.GetString(), it->name.GetStringLength());
      if (!Allowed(member, {"template", "name", "active", "transform"}))
        Warn(where, "unknown entry \"" + std::string(member) +
                        "\" ignored (a template child overrides only "
                        "name, active and transform)");
    }
    if (const Value* active = Member(json, "active")) {
      if (active->IsBool())
        entry.active = active->GetBool();
      else
        Warn(where, "\"active\" must be true or false");
    }
    if (const Value* transform = Member(json, "transform")) {
      // A local copy of the pointer, because ReadTransform takes it by reference. The values go
      // into the entry and not into the nested template, which other assets may use as well.
      std::shared_ptr<const ComponentKind> kind = entry.nested->Root().transformKind;
      ReadTransform(*transform, kind, entry.transformValues, where, false);
    }
    return entry;
  }

  // Turns every reference path written in this template into child indices; unresolved ones are
  // reported and become empty references.
  void ResolvePaths(TemplateNode& root) { ResolveIn(root, root, root.name); }

 private:
  // Gives lines such as "Template 'cars/red', object 'Car/Wheel': text"; the object part is left
  // out when the path is empty, as for a scene root that is no object.
  void Warn(const std::string& where, std::string_view text) const {
    Log::Warning(label_ + (where.empty() ? "" : ", object '" + where + "'") + ": " + std::string(text));
  }

  // Appends the field values to out and may replace kind. With mayChangeType false, naming the
  // type the transform already has is accepted and another one is refused.
  void ReadTransform(const Value& json, std::shared_ptr<const ComponentKind>& kind,
                     std::vector<TemplateValue>& out, const std::string& where, bool mayChangeType) {
    if (!json.IsObject()) {
      Warn(where, "\"transform\" must be an object");
      return;
    }
    for (auto it = json.MemberBegin(); it != json.MemberEnd(); ++it) {
      const std::string_view member(it->name.GetString(), it->name.GetStringLength());
      if (!Allowed(member, {"type", "fields"}))
        Warn(where, "unknown transform entry \"" + std::string(member) + "\"");
    }
    // The type is handled before the fields, whatever their order in the JSON, because it decides
    // which field list applies. After a bad type the fields are not read at all, as they would be
    // checked against the wrong kind.
    if (const Value* type = Member(json, "type")) {
      std::shared_ptr<const ComponentKind> named =
          type->IsString() ? ComponentKinds::Global().Find(Text(*type)) : nullptr;
      if (!named || !named->isTransform) {
        Warn(where, "unknown transform type" + (type->IsString() ? " '" + Text(*type) + "'" : std::string()));
        return;
      }
      if (!mayChangeType && named != kind) {
        Warn(where, "a template child cannot change the transform type to '" + named->name + "'");
        return;
      }
      kind = named;
    }
    if (const Value* fields = Member(json, "fields"))
      ReadFields(*fields, &kind->fields, kind->name, out, where);
  }

  // Adds one component to the node, or nothing when its type is missing, unknown or a transform
  // type. Bad fields or a bad "enabled" do not stop it from being added.
  void ReadComponent(const Value& json, TemplateNode& node, const std::string& where) {
    if (!json.IsObject()) {
      Warn(where, "a component must be an object");
      return;
    }
    for (auto it = json.MemberBegin(); it != json.MemberEnd(); ++it) {
      const std::string_view member(it->name.GetString(), it->name.GetStringLength());
      if (!Allowed(member, {"type", "enabled", "fields"}))
        Warn(where, "unknown component entry \"" + std::string(member) + "\"");
    }
    std::optional<std::string> typeName = StringMember(json, "type");
    if (!typeName) {
      Warn(where, "a component needs a \"type\"");
      return;
    }
    TemplateComponent component;
    component.typeName = *typeName;
    const ComponentKinds& kinds = ComponentKinds::Global();
    if (auto kind = kinds.Find(*typeName)) {
      if (kind->isTransform) {
        Warn(where, "'" + *typeName + "' is a transform type: give it as \"transform\": {\"type\": ...}");
        return;
      }
      component.kind = kind;
    }
    // Creation needs either a kind with a create function or a registry type with a factory. A
    // kind without create is kept for its field list while the registry type is added for
    // creation; a type found only in the registry gets its kind looked up by class.
    if (!component.kind || !component.kind->create) {
      const TypeInfo* info = TypeRegistry::Global().Find(*typeName);
      if (!info || !info->factory) {
        Warn(where, "unknown component type '" + *typeName + "'");
        return;
      }
      component.registryType = info;
      if (!component.kind) component.kind = kinds.FindForClass(info->type);
    }
    if (const Value* enabled = Member(json, "enabled")) {
      if (enabled->IsBool())
        component.enabled = enabled->GetBool();
      else
        Warn(where, "\"enabled\" of '" + *typeName + "' must be true or false");
    }
    // The kind can still be null here. The list is then null as well, and each field written is
    // reported as unknown.
    if (const Value* fields = Member(json, "fields"))
      ReadFields(*fields, component.kind ? &component.kind->fields : nullptr, *typeName, component.values,
                 where);
    node.components.push_back(std::move(component));
  }

  // Checks each JSON member against the field list and appends the good ones in document order, so
  // a field written twice gives two entries. A bad field is reported and left out without
  // affecting the others.
  void ReadFields(const Value& json, const FieldList* list, const std::string& className,
                  std::vector<TemplateValue>& out, const std::string& where) {
    if (!json.IsObject()) {
      Warn(where, "\"fields\" of '" + className + "' must be an object");
      return;
    }
    for (auto it = json.MemberBegin(); it != json.MemberEnd(); ++it) {
      const std::string name(it->name.GetString(), it->name.GetStringLength());
      const FieldInfo* field = list ? list->Find(name) : nullptr;
      const std::string label = className + "." + name;
      if (!field) {
        Warn(where, "'" + className + "' has no template field '" + name + "'");
        continue;
      }
      FieldValue value;
      std::string problem;
      if (ReadValue(it->value, field->shape, field->shape.list, value, problem, where, label))
        out.push_back({field, std::move(value)});
      else
        Warn(where, label + ": " + problem);
    }
  }

  bool ReadValue(const Value& json, const FieldShape& shape, bool asList, FieldValue& out,
                 std::string& problem, const std::string& where, const std::string& label) {
    // asList is passed apart from shape.list so that the items can be read with the same shape and
    // asList false. An item is thus a single value and never itself a list.
    if (asList) {
      if (!json.IsArray()) {
        problem = "expected a list, got " + std::string(JsonTypeName(json));
        return false;
      }
      FieldValue::List items;
      items.reserve(json.Size());
      for (rapidjson::SizeType i = 0; i < json.Size(); ++i) {
        // A bad item keeps its place (as the default value), so index-based lists stay aligned.
        FieldValue item;
        std::string itemProblem;
        if (!ReadValue(json[i], shape, false, item, itemProblem, where, label))
          Warn(where, label + "[" + std::to_string(i) + "]: " + itemProblem);
        items.push_back(std::move(item));
      }
      out.value = std::move(items);
      return true;
    }
    // A case left by break had the wrong JSON type and gets its message from the table below; a
    // case that returns false has already set problem.
    switch (shape.kind) {
      case FieldKind::Flag:
        if (!json.IsBool()) break;
        out.value = json.GetBool();
        return true;
      case FieldKind::Integer: {
        int64_t number = 0;
        if (!ReadInteger(json, shape.minInt, shape.maxInt, number, problem)) return false;
        out.value = number;
        return true;
      }
      case FieldKind::Float:
        if (!json.IsNumber()) break;
        // The number is stored as double in either case, so a single precision field is tested
        // here, before anything narrows it.
        if (shape.singlePrecision && !FitsFloat(json.GetDouble())) {
          problem = "number out of range";
          return false;
        }
        out.value = json.GetDouble();
        return true;
      case FieldKind::Text:
        if (!json.IsString()) break;
        out.value = Text(json);
        return true;
      case FieldKind::Vector:
      case FieldKind::Colour: {
        const bool colour = shape.kind == FieldKind::Colour;
        // A vector must have exactly vectorSize numbers, since min and max are equal. A colour may
        // stop after three, which is why its fourth slot starts at 1 instead of 0.
        std::array<double, 4> numbers{0, 0, 0, colour ? 1.0 : 0.0};
        const size_t min = colour ? 3 : static_cast<size_t>(shape.vectorSize);
        if (!ReadNumbers(json, min, static_cast<size_t>(shape.vectorSize), numbers)) {
          problem = colour ? "expected [r, g, b] or [r, g, b, a]"
                           : "expected a list of " + std::to_string(shape.vectorSize) + " numbers";
          return false;
        }
        // Checks all four slots, also those the field does not use; these hold 0 or 1 and pass
        // both tests. In an integer vector 2.0 is accepted and 2.5 is not.
        for (double n : numbers) {
          const bool fits = shape.integerVector
                                ? (std::trunc(n) == n && n >= -2147483648.0 && n <= 2147483647.0)
                                : FitsFloat(n);
          if (!fits) {
            problem = shape.integerVector ? "expected whole numbers in 32-bit range" : "number out of range";
            return false;
          }
        }
        out.value = numbers;
        return true;
      }
      // A text must match a member name. A number only has to lie within minInt to maxInt and need
      // not belong to a named member.
      case FieldKind::Enumeration: {
        if (json.IsString()) {
          const std::string name = Text(json);
          if (shape.enumMembers)
            for (const EnumMember& member : *shape.enumMembers)
              if (member.name == name) {
                out.value = member.value;
                return true;
              }
          problem = "unknown member '" + name + "'";
          return false;
        }
        int64_t number = 0;
        if (!ReadInteger(json, shape.minInt, shape.maxInt, number, problem)) return false;
        out.value = number;
        return true;
      }
      case FieldKind::AssetKey: {
        // Null or a key of length zero is a valid way to write "no asset": it succeeds and leaves
        // out at its default.
        if (json.IsNull() || (json.IsString() && json.GetStringLength() == 0)) return true;
        if (!json.IsString()) break;
        const std::string key = Text(json);
        std::string reason;
        std::shared_ptr<Asset> asset = context_.LoadDependency(key, *shape.assetType, reason);
        if (!asset) {
          problem = "asset '" + key + "' could not be loaded: " + reason;
          return false;
        }
        out.value = std::move(asset);
        return true;
      }
      case FieldKind::ObjectReference:
      case FieldKind::ComponentReference:
        if (json.IsNull()) return true;
        if (!json.IsString()) break;
        // Only the text is kept, as the target may be an object further on that has not been read
        // yet. The empty steps are filled by Resolve.
        out.value = TreePath{Text(json), {}};
        return true;
    }
    // Indexed by the number of the FieldKind, so the order must follow that enumeration. The empty
    // entries belong to kinds that set their own message and do not get here.
    static constexpr const char* kExpected[] = {
        "true or false", "", "a number", "a text", "", "", "", "a key or null", "a path or null",
        "a path or null"};
    problem = std::string("expected ") + kExpected[static_cast<int>(shape.kind)] + ", got " +
              std::string(JsonTypeName(json));
    return false;
  }

  // Walks the inline objects only, while root stays the same throughout: a path starts at the root
  // of the tree, not at the object that holds it. Nested templates are skipped because their
  // references belong to their own root.
  void ResolveIn(TemplateNode& node, const TemplateNode& root, const std::string& where) {
    for (TemplateValue& value : node.transformValues)
      ResolveValue(value.value, root, where, value.field->name);
    for (TemplateComponent& component : node.components)
      for (TemplateValue& value : component.values)
        ResolveValue(value.value, root, where, component.typeName + "." + value.field->name);
    for (TemplateEntry& child : node.children)
      if (child.node) ResolveIn(*child.node, root, where + "/" + child.node->name);
  }

  // Handles single references and, by calling itself, lists of them; other values pass through
  // unchanged. An unresolved list item is emptied in place, so the items after it keep their
  // index.
  void ResolveValue(FieldValue& value, const TemplateNode& root, const std::string& where,
                    const std::string& label) {
    if (auto* path = std::get_if<TreePath>(&value.value)) {
      if (!Resolve(root, *path)) {
        Warn(where, label + ": path '" + path->text + "' leads to no object");
        value.value = std::monostate{};
      }
    } else if (auto* list = std::get_if<FieldValue::List>(&value.value)) {
      for (FieldValue& item : *list) ResolveValue(item, root, where, label);
    }
  }

  // "" or "." is the root; "a/b" goes by child names, the first match in child order at each step.
  static bool Resolve(const TemplateNode& root, TreePath& path) {
    // With root children [x, a] and a child b first under a, "a/b" gives the steps {1, 0}. There
    // is no going back: if the first a has no b, the path fails even when a second a has one.
    // Steps may be half filled after a failure, and ResolveValue then discards the whole value.
    path.steps.clear();
    if (path.text.empty() || path.text == ".") return true;
    const TemplateNode* current = &root;
    std::string_view rest = path.text;
    while (true) {
      const size_t slash = rest.find('/');
      const std::string_view segment = rest.substr(0, slash);
      bool found = false;
      for (size_t i = 0; i < current->children.size(); ++i) {
        // Name() and Node() are used instead of the fields, because a child made from another
        // template leaves node empty.
        if (current->children[i].Name() == segment) {
          path.steps.push_back(static_cast<uint32_t>(i));
          current = &current->children[i].Node();
          found = true;
          break;
        }
      }
      if (!found) return false;
      if (slash == std::string_view::npos) return true;
      rest.remove_prefix(slash + 1);
    }
  }

  AssetReadContext& context_;
  Runtime& runtime_;
  std::string label_;
};

}  // namespace

// Returns null after reporting through context.Fail when the root is missing, no object or names
// another template. Once the root is accepted, the asset is created whatever warnings follow.
std::shared_ptr<Asset> ReadTemplateDescriptor(const Value& descriptor, AssetReadContext& context) {
  const Value* root = Member(descriptor, "root");
  if (!root || !root->IsObject()) {
    context.Fail("\"root\" must be an object");
    return nullptr;
  }
  if (Member(*root, "template")) {
    context.Fail("the root must be written inline, not name another template");
    return nullptr;
  }
  TemplateReader reader(context, "Template '" + context.Key() + "'");
  std::unique_ptr<TemplateNode> node = reader.ReadNode(*root, "", 0);
  // Must run on the finished tree and before the node is moved into the asset.
  reader.ResolvePaths(*node);
  std::optional<std::string> name = StringMember(descriptor, "name");
  return std::make_shared<ObjectTemplate>(name ? *name : context.DefaultName(), context.Key(),
                                          std::move(node));
}

// Reads each root as a tree of its own, so a reference path cannot lead from one root to another.
// Unreadable roots are skipped, and an empty list gives a scene without objects.
std::shared_ptr<Asset> ReadSceneDescriptor(const Value& descriptor, AssetReadContext& context) {
  const Value* roots = Member(descriptor, "roots");
  if (!roots || !roots->IsArray()) {
    context.Fail("\"roots\" must be a list");
    return nullptr;
  }
  TemplateReader reader(context, "Scene '" + context.Key() + "'");
  std::vector<TemplateEntry> entries;
  for (rapidjson::SizeType i = 0; i < roots->Size(); ++i) {
    std::optional<TemplateEntry> entry = reader.ReadEntry((*roots)[i], "", 0);
    if (!entry) continue;
    if (entry->node) reader.ResolvePaths(*entry->node);
    // Moving the entry after its paths are resolved is harmless, since the steps are indices and
    // not pointers.
    entries.push_back(std::move(*entry));
  }
  std::optional<std::string> name = StringMember(descriptor, "name");
  return std::make_shared<SceneAsset>(name ? *name : context.DefaultName(), context.Key(),
                                      std::move(entries));
}

}  // namespace detail
}  // namespace engine
