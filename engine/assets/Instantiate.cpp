/*
 * Builds live objects from templates and copies live object trees, both in two passes: first the
 * objects and components are made under an inactive root, then the values are set. A reference can
 * therefore point at a part made later than its holder. TemplateBuilder queues values in BuildNode
 * and applies them in Wake; TreeCopier records pairs of original and copy in CopyTree and uses
 * them in CopyValues. The root is activated last, and only if it is meant to be active.
 */
#include "engine/assets/Instantiate.h"

#include <unordered_map>
#include <vector>

#include "engine/assets/ComponentKinds.h"
#include "engine/assets/TemplateNode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace detail {
namespace {

// Moves ownership across the cast: the source pointer lets go only once the cast has succeeded. An
// object of another class is destroyed with its argument, and null comes back.
std::unique_ptr<Component> AsComponent(std::unique_ptr<Reflected> made) {
  if (auto* component = dynamic_cast<Component*>(made.get())) {
    made.release();
    return std::unique_ptr<Component>(component);
  }
  return nullptr;
}

void ReplaceTransformWith(Object& object, const ComponentKind& kind) {
  if (!kind.create) return;
  std::unique_ptr<Component> made = kind.create();
  if (auto* transform = dynamic_cast<Transform*>(made.get())) {
    made.release();
    object.ReplaceTransform(std::unique_ptr<Transform>(transform));
  }
}

class ApplyContext final : public FieldApplyContext {
 public:
  Object* base = nullptr;
  const std::string* key = nullptr;
  const std::string* field = nullptr;

  // Walks by child index alone, so it relies on BuildNode making children in template order. Steps
  // {1, 0} lead to the first child of the base's second child; no steps give the base itself, and
  // an index past the end gives null.
  Object* Resolve(const TreePath& path) override {
    Object* current = base;
    for (uint32_t step : path.steps) {
      const auto& children = current->Children();
      if (step >= children.size()) return nullptr;
      current = children[step];
    }
    return current;
  }
  void Warn(std::string_view text) override {
    Log::Warning("Template '" + *key + "': " + *field + ": " + std::string(text));
  }
};

}  // namespace

Object* TemplateBuilder::AddRoot(const TemplateNode& node, const std::string& key, Object* parent) {
  return BuildNode(node, key, parent, nullptr, nullptr, true);
}

// A nested entry is built from the other template's root and under that template's key, with the
// entry itself supplying the overrides.
Object* TemplateBuilder::AddRoot(const TemplateEntry& entry, const std::string& key, Object* parent) {
  if (entry.node) return BuildNode(*entry.node, key, parent, nullptr, nullptr, true);
  return BuildNode(entry.nested->Root(), entry.nested->Key(), parent, nullptr, &entry, true);
}

// The queue keeps the addresses of the values and of the key, so the templates and key strings
// must outlive the call to Wake. A null base makes the new object the starting point for paths, as
// happens for a root and for the top of a nested template.
Object* TemplateBuilder::BuildNode(const TemplateNode& node, const std::string& key, Object* parent,
                                   Object* base, const TemplateEntry* overrides, bool isRoot) {
  Object* object = runtime_.CreateObject(overrides && overrides->name ? *overrides->name : node.name, parent);
  const bool active = overrides && overrides->active ? *overrides->active : node.active;
  // Inactive from the start, so attaching components wakes nothing before the values are set.
  if (isRoot) {
    object->SetActive(false);
    roots_.emplace_back(object, active);
  } else if (!active) {
    object->SetActive(false);
  }
  object->SetTag(node.tag);
  if (node.layer != object->Layer()) object->SetLayer(node.layer);
  if (!base) base = object;

  // The replacement must come before any value is queued, because the queue stores the address of
  // the object's current transform.
  if (node.transformKind && node.transformKind->type != std::type_index(typeid(Transform)))
    ReplaceTransformWith(*object, *node.transformKind);
  for (const TemplateValue& value : node.transformValues)
    pending_.push_back({&object->GetTransform(), &value, base, &key});
  // Queued after the template's own values, so an override wins: a position of [1, 0, 0]
  // overridden by [5, 0, 0] is set twice and ends as [5, 0, 0].
  if (overrides)
    for (const TemplateValue& value : overrides->transformValues)
      pending_.push_back({&object->GetTransform(), &value, base, &key});

  for (const TemplateComponent& written : node.components) {
    std::unique_ptr<Component> made;
    // A class named through the registry is made as itself, even when it borrows the fields of an
    // engine kind it derives from (a button subclass, a list cell).
    if (written.registryType && written.registryType->factory)
      made = AsComponent(written.registryType->factory());
    else if (written.kind && written.kind->create)
      made = written.kind->create();
    if (!made) {
      Log::Warning("Template '" + key + "': '" + written.typeName + "' on '" + object->Name() +
                   "' is not a component");
      continue;
    }
    Component* component = object->AttachComponent(std::move(made));
    if (!component) continue;
    if (written.enabled && !*written.enabled)
      if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SetEnabled(false);
    for (const TemplateValue& value : written.values) pending_.push_back({component, &value, base, &key});
  }

  // A plain child shares this node's base, while a nested template gets a null base, so its paths
  // start at its own top object.
  for (const TemplateEntry& child : node.children) {
    if (child.node)
      BuildNode(*child.node, key, object, base, nullptr, false);
    else
      BuildNode(child.nested->Root(), child.nested->Key(), object, nullptr, &child, false);
  }
  return object;
}

// Applies the queued values in order while the roots are still inactive, then activates those
// whose template or override asks for it. The result lists the roots in the order they were added,
// including those left inactive.
std::vector<Ref<Object>> TemplateBuilder::Wake() {
  ApplyContext context;
  for (const Pending& item : pending_) {
    context.base = item.base;
    context.key = item.key;
    context.field = &item.value->field->name;
    item.value->field->apply(*item.target, item.value->value, context);
  }
  pending_.clear();
  std::vector<Ref<Object>> roots;
  roots.reserve(roots_.size());
  for (const auto& [root, active] : roots_) roots.emplace_back(root);
  // Activating one root may destroy another, so every root is held by a Ref before the first
  // activation and tested again here.
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i] && roots_[i].second) roots[i]->SetActive(true);
  roots_.clear();
  return roots;
}

}  // namespace detail

namespace {

// The original tree as it was when the copy began, so a copy placed inside it is not copied again.
struct SourceNode {
  Object* object;
  std::vector<SourceNode> children;
};

// Records raw pointers to the whole tree before any copy is made. The originals must stay alive
// until CopyValues has read from them.
SourceNode Snapshot(Object& object) {
  SourceNode node{&object, {}};
  node.children.reserve(object.Children().size());
  for (Object* child : object.Children()) node.children.push_back(Snapshot(*child));
  return node;
}

class TreeCopier final : public FieldCopyContext {
 public:
  explicit TreeCopier(Runtime& runtime) : runtime_(runtime) {}

  Object* Map(Object* original) const override {
    auto found = objects_.find(original);
    return found == objects_.end() ? original : found->second;
  }
  Component* Map(Component* original) const override {
    auto found = components_.find(original);
    return found == components_.end() ? original : found->second;
  }

  // First pass: objects, transforms and components, so every copy exists before references are mapped.
  Object* CopyTree(const SourceNode& node, Object* parent, bool isRoot) {
    Object& original = *node.object;
    Object* copy = runtime_.CreateObject(original.Name(), parent);
    // The root is made inactive whatever the original's state, which keeps the copy asleep until
    // its values are set; Instantiate activates it afterwards. Below the root, the original's own
    // flag is kept.
    if (isRoot || !original.IsActiveSelf()) copy->SetActive(false);
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    objects_[&original] = copy;
    CopyTransform(original.GetTransform(), *copy);
    for (Component* component : original.Components())
      if (component != &original.GetTransform()) CopyComponent(*component, *copy);
    for (const SourceNode& child : node.children) CopyTree(child, copy, false);
    return copy;
  }

  // Second pass: the declared values.
  void CopyValues() {
    for (const Copied& item : copied_) {
      // A kind's own copier takes the place of the field loop entirely, so it must carry over
      // everything the kind needs copied.
      if (item.kind->copy) {
        item.kind->copy(*item.from, *item.to, *this);
        continue;
      }
      for (const FieldInfo& field : item.kind->fields.Fields()) field.copy(*item.from, *item.to, *this);
    }
  }

 private:
  struct Copied {
    const Component* from;
    Component* to;
    std::shared_ptr<const ComponentKind> kind;
  };

  // The local values are copied at once for any transform class. A registered derived kind is also
  // queued, so its declared fields follow in the second pass; a plain transform needs no second
  // pass.
  void CopyTransform(const Transform& from, Object& to) {
    const std::type_index type(typeid(from));
    std::shared_ptr<const ComponentKind> kind;
    if (type != std::type_index(typeid(Transform))) {
      kind = ComponentKinds::Global().Find(type);
      if (kind && kind->isTransform && kind->create) {
        detail::ReplaceTransformWith(to, *kind);
      } else {
        Log::Warning("Instantiate: transform class '" + TypeRegistry::Global().NameOf(typeid(from)) +
                     "' of '" + from.GetObject().Name() +
                     "' is not a registered kind; a plain transform is copied");
        kind.reset();
      }
    }
    to.GetTransform().CopyLocalValues(from);
    components_[&from] = &to.GetTransform();
    if (kind) copied_.push_back({&from, &to.GetTransform(), kind});
  }

  // Kinds that can create their component come first. Otherwise the registry makes it, and the
  // fields may then be those declared for a base class. With no fields found, the copy keeps its
  // constructed values, yet it is still recorded so that references to the original can be moved
  // to it.
  void CopyComponent(const Component& from, Object& to) {
    const std::type_index type(typeid(from));
    std::shared_ptr<const ComponentKind> kind = ComponentKinds::Global().Find(type);
    std::unique_ptr<Component> made;
    if (kind && kind->create) {
      made = kind->create();
    } else if (const TypeInfo* info = TypeRegistry::Global().Find(type); info && info->factory) {
      made = detail::AsComponent(info->factory());
      kind = ComponentKinds::Global().FindForClass(type);
    }
    if (!made) {
      Log::Warning("Instantiate: component '" + TypeRegistry::Global().NameOf(typeid(from)) + "' of '" +
                   from.GetObject().Name() +
                   "' is neither a component kind nor registered; it is not copied");
      return;
    }
    Component* attached = to.AttachComponent(std::move(made));
    if (!attached) return;
    if (auto* original = dynamic_cast<const Behaviour*>(&from); original && !original->IsEnabled())
      if (auto* behaviour = dynamic_cast<Behaviour*>(attached)) behaviour->SetEnabled(false);
    components_[&from] = attached;
    if (kind) copied_.push_back({&from, attached, kind});
  }

  Runtime& runtime_;
  std::unordered_map<const Object*, Object*> objects_;
  std::unordered_map<const Component*, Component*> components_;
  std::vector<Copied> copied_;
};

// Keeps the fallback where the parent's scale is zero on an axis, since no local scale could give
// the wanted world scale there.
float SafeDivide(float value, float by, float fallback) {
  return by == 0.0f ? fallback : value / by;
}

}  // namespace

Object* Instantiate(const ObjectTemplate& objectTemplate, Object* parent, ResetTransform reset) {
  Runtime& runtime = parent ? parent->GetRuntime() : Runtime::Current();
  detail::TemplateBuilder builder(runtime);
  builder.AddRoot(objectTemplate.Root(), objectTemplate.Key(), parent);
  // One root was added, so the list has exactly one entry. It may already be null if activation
  // destroyed the object, hence the test before the reset.
  Object* root = builder.Wake().front().Get();
  if (root && reset == ResetTransform::Yes) {
    Transform& transform = root->GetTransform();
    transform.SetLocalPosition(Vector3::Zero());
    transform.SetLocalRotation(Quaternion::Identity());
    transform.SetLocalScale(Vector3::One());
  }
  return root;
}

Object* Instantiate(Object& original, Object* parent, KeepWorld keep) {
  const SourceNode tree = Snapshot(original);
  TreeCopier copier(original.GetRuntime());
  Object* root = copier.CopyTree(tree, parent, true);
  copier.CopyValues();
  // Runs after CopyValues, which may write the transform too, and before activation. The local
  // scale is the original's world scale divided by the new parent's, axis by axis: 4 under a
  // parent scaled 2 gives 2.
  if (keep == KeepWorld::Yes) {
    const Transform& from = original.GetTransform();
    Transform& to = root->GetTransform();
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
    const Vector3 world = from.LossyScale();
    const Vector3 parentScale = parent ? parent->GetTransform().LossyScale() : Vector3::One();
    const Vector3 local = to.LocalScale();
    to.SetLocalScale({SafeDivide(world.x, parentScale.x, local.x),
                      SafeDivide(world.y, parentScale.y, local.y),
                      SafeDivide(world.z, parentScale.z, local.z)});
  }
  // Activation may destroy the copy, so the result is read back through a Ref and is null in that
  // case.
  const Ref<Object> ref(root);
  if (original.IsActiveSelf()) root->SetActive(true);
  return ref.Get();
}

}  // namespace engine
