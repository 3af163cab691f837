/*
 * Turns parsed JSON descriptors into assets, with one reader per kind and a registry that pairs
 * each kind's name with its reader and the class it makes. AssetStore looks up the kind named by a
 * descriptor and calls its reader with the JSON and a context. The readers check their members
 * first and build the asset last: a value the asset cannot do without marks the context failed and
 * gives null, while a lesser problem is warned about and skipped. The registry is shared by the
 * whole process, and lookups take the first entry that matches.
 */
#include "engine/assets/AssetKinds.h"

#include <rapidjson/document.h>

#include <cfloat>
#include <optional>

#include "engine/assets/AssetJson.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TemplateReader.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture.h"
#include "engine/assets/VideoClip.h"

namespace engine {
namespace {

using rapidjson::Value;

// An empty "name" is still a name here; only a missing result from StringMember falls back to the
// key's file name.
std::string NameFrom(const Value& descriptor, const AssetReadContext& context) {
  std::optional<std::string> name = detail::StringMember(descriptor, "name");
  return name ? *name : context.DefaultName();
}

// Absent, non-integer, zero and negative members all give nullopt, so callers report them with one
// message. RapidJSON stores 64.0 as a double, so it is refused where 64 is accepted.
std::optional<int32_t> PositiveInt(const Value& descriptor, std::string_view member) {
  const Value* v = detail::Member(descriptor, member);
  if (!v || !v->IsInt() || v->GetInt() <= 0) return std::nullopt;
  return v->GetInt();
}

// A number at least 0 (or above 0 when positive), within float range; fallback when absent.
std::optional<double> Number(const Value& descriptor, std::string_view member, bool positive,
                             std::optional<double> fallback) {
  // Absent and unusable differ: without "pixelsPerUnit" a texture gets the fallback 100, but with
  // "pixelsPerUnit": 0 the result is nullopt and the caller reports it. Passing nullopt as the
  // fallback makes the member required.
  const Value* v = detail::Member(descriptor, member);
  if (!v) return fallback;
  if (!v->IsNumber()) return std::nullopt;
  const double d = v->GetDouble();
  if (!detail::FitsFloat(d) || d < 0 || (positive && d == 0)) return std::nullopt;
  return d;
}

// All members are checked before returning, but the context keeps only the first reason, so a bad
// size hides a bad "pixelsPerUnit". The size is taken from the descriptor; no image is opened
// here.
std::shared_ptr<Asset> ReadTexture(const Value& d, AssetReadContext& context) {
  const auto width = PositiveInt(d, "width");
  const auto height = PositiveInt(d, "height");
  const auto ppu = Number(d, "pixelsPerUnit", true, 100.0);
  if (!width || !height) context.Fail("\"width\" and \"height\" must be positive integers");
  if (!ppu) context.Fail("\"pixelsPerUnit\" must be a positive number");
  if (context.Failed()) return nullptr;
  return std::make_shared<Texture>(NameFrom(d, context), *width, *height, static_cast<float>(*ppu));
}

// On failure problem holds the end of a sentence that the caller starts with "sprite N skipped:
// it", so new texts must read on from there.
std::shared_ptr<Sprite> ReadAtlasSprite(const Value& entry, const std::shared_ptr<Texture>& page,
                                        float atlasPpu, std::string& problem) {
  std::optional<std::string> name = detail::StringMember(entry, "name");
  if (!name || name->empty()) {
    problem = "has no name";
    return nullptr;
  }
  std::array<double, 4> rect{};
  const Value* rectJson = detail::Member(entry, "rect");
  if (!rectJson || !detail::ReadNumbers(*rectJson, 4, 4, rect)) {
    problem = "needs \"rect\": [x, y, width, height]";
    return nullptr;
  }
  // The default pivot is the centre, kept when "pivot" is absent. The last two elements only fill
  // the array that ReadNumbers takes.
  std::array<double, 4> pivot{0.5, 0.5, 0, 0};
  const Value* pivotJson = detail::Member(entry, "pivot");
  if (pivotJson && !detail::ReadNumbers(*pivotJson, 2, 2, pivot)) {
    problem = "has a \"pivot\" that is not [x, y]";
    return nullptr;
  }
  const auto ppu = Number(entry, "pixelsPerUnit", true, atlasPpu);
  // Touching the page's edge is allowed: on a page 64 wide, x 48 with width 16 ends at 64 and
  // passes, while x 49 ends at 65 and fails. The sums are made in double, before anything is
  // narrowed to float.
  const bool inside = rect[2] > 0 && rect[3] > 0 && rect[0] >= 0 && rect[1] >= 0 &&
                      rect[0] + rect[2] <= page->Width() && rect[1] + rect[3] <= page->Height();
  if (!inside || !ppu || !detail::FitsFloat(pivot[0]) || !detail::FitsFloat(pivot[1])) {
    problem = "lies outside the page or has a bad pivot or pixels per unit";
    return nullptr;
  }
  std::shared_ptr<Sprite> sprite =
      Sprite::Cut(page, Rect{float(rect[0]), float(rect[1]), float(rect[2]), float(rect[3])},
                  Vector2{float(pivot[0]), float(pivot[1])}, static_cast<float>(*ppu));
  if (sprite) sprite->SetName(*name);
  return sprite;
}

// Bad page values or a missing list fail the whole atlas, while a bad sprite entry costs only
// itself. The sprites are all cut from the one page texture, which carries the atlas's name.
std::shared_ptr<Asset> ReadSpriteAtlas(const Value& d, AssetReadContext& context) {
  const auto width = PositiveInt(d, "width");
  const auto height = PositiveInt(d, "height");
  const auto ppu = Number(d, "pixelsPerUnit", true, 100.0);
  const Value* list = detail::Member(d, "sprites");
  if (!width || !height) context.Fail("\"width\" and \"height\" (of the page) must be positive integers");
  if (!ppu) context.Fail("\"pixelsPerUnit\" must be a positive number");
  if (!list || !list->IsArray()) context.Fail("\"sprites\" must be a list");
  if (context.Failed()) return nullptr;
  const std::string name = NameFrom(d, context);
  auto page = std::make_shared<Texture>(name, *width, *height, static_cast<float>(*ppu));
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
    std::string problem;
    std::shared_ptr<Sprite> sprite = ReadAtlasSprite((*list)[i], page, static_cast<float>(*ppu), problem);
    if (sprite) {
      // Only sprites already accepted are compared, so the first of two equal names stays and a
      // skipped entry does not reserve its name.
      for (const auto& earlier : sprites)
        if (earlier->Name() == sprite->Name()) problem = "repeats the name '" + sprite->Name() + "'";
    }
    if (!problem.empty()) {
      context.Warn("sprite " + std::to_string(i) + " skipped: it " + problem);
      continue;
    }
    // Sprite::Cut may give null without a problem text, so the pointer is checked again before it
    // joins the list.
    if (sprite) sprites.push_back(std::move(sprite));
  }
  return std::make_shared<SpriteAtlas>(name, std::move(page), std::move(sprites));
}

std::shared_ptr<Asset> ReadFont(const Value& d, AssetReadContext& context) {
  return std::make_shared<Font>(NameFrom(d, context));
}

// Zero is a valid length; an absent one is not, as there is no fallback.
std::shared_ptr<Asset> ReadAudioClip(const Value& d, AssetReadContext& context) {
  const auto length = Number(d, "length", false, std::nullopt);
  if (!length) {
    context.Fail("\"length\" must be a number of seconds, at least 0");
    return nullptr;
  }
  return std::make_shared<AudioClip>(NameFrom(d, context), *length);
}

std::shared_ptr<Asset> ReadVideoClip(const Value& d, AssetReadContext& context) {
  const auto length = Number(d, "length", false, std::nullopt);
  const auto width = PositiveInt(d, "width");
  const auto height = PositiveInt(d, "height");
  if (!length) context.Fail("\"length\" must be a number of seconds, at least 0");
  if (!width || !height) context.Fail("\"width\" and \"height\" must be positive integers");
  if (context.Failed()) return nullptr;
  return std::make_shared<VideoClip>(NameFrom(d, context), *length, *width, *height);
}

// An unknown shader is no failure: the material keeps the requested name with a null shader and
// starts from empty properties.
std::shared_ptr<Asset> ReadMaterial(const Value& d, AssetReadContext& context) {
  std::optional<std::string> shaderName = detail::StringMember(d, "shader");
  if (!shaderName || shaderName->empty()) {
    context.Fail("\"shader\" must name a shader");
    return nullptr;
  }
  std::shared_ptr<const Shader> shader = context.Store().FindShader(*shaderName);
  if (!shader) context.Warn("unknown shader '" + *shaderName + "'");
  // The defaults are copied and then overlaid, so the descriptor's values win and the shared
  // shader stays unchanged.
  MaterialProperties properties = shader ? shader->Defaults() : MaterialProperties{};
  detail::ReadMaterialProperties(d, properties, [&](std::string_view text) { context.Warn(text); });
  return std::make_shared<Material>(NameFrom(d, context), *shaderName, std::move(shader),
                                    std::move(properties));
}

}  // namespace

// Built on the first call, so the engine's kinds are present before another folder can register
// its own, whatever the order of static initialisation.
AssetKinds& AssetKinds::Global() {
  static AssetKinds kinds;
  return kinds;
}

AssetKinds::AssetKinds() {
  Register<Texture>("texture", &ReadTexture, {".png", ".jpg"});
  Register<SpriteAtlas>("spriteAtlas", &ReadSpriteAtlas);
  Register<Font>("font", &ReadFont);
  Register<AudioClip>("audioClip", &ReadAudioClip);
  Register<VideoClip>("videoClip", &ReadVideoClip);
  Register<Material>("material", &ReadMaterial);
  Register<ObjectTemplate>("template", &detail::ReadTemplateDescriptor, {".prefab"});
  Register<SceneAsset>("scene", &detail::ReadSceneDescriptor);
}

// A replacement is assigned into the existing object, and each kind has its own allocation, so
// pointers handed out by Find survive both replacement and growth of the list.
void AssetKinds::Add(AssetKind kind) {
  for (auto& existing : kinds_) {
    if (existing->name == kind.name) {
      *existing = std::move(kind);
      return;
    }
  }
  kinds_.push_back(std::make_unique<AssetKind>(std::move(kind)));
}

// The match is exact, including case. The registry owns the result; null means the name is
// unknown.
const AssetKind* AssetKinds::Find(std::string_view name) const {
  for (const auto& kind : kinds_)
    if (kind->name == name) return kind.get();
  return nullptr;
}

// A Sprite request is turned into a Texture one and so gets ".png", then ".jpg". If several kinds
// make the same class, the first registered decides, even when its list is empty.
std::vector<std::string> AssetKinds::BuiltinExtensionsFor(std::type_index type) const {
  if (type == std::type_index(typeid(TextAsset))) return {".txt", ".json", ".bytes"};
  if (type == std::type_index(typeid(Sprite))) type = std::type_index(typeid(Texture));
  for (const auto& kind : kinds_)
    if (kind->type == type) return kind->builtinExtensions;
  return {};
}

}  // namespace engine
