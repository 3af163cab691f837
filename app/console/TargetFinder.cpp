/*
 * Resolves a typed target to one shown object and the screen point at which to touch it. Take runs
 * the steps in order: Find gathers the candidates, exactly one must remain, ScreenPoint places it,
 * and FrontHit tells what a touch there would meet. Names are matched through ScreenReader, so
 * what the screen prints can be typed back. A failed step ends Take with a message in error, while
 * a covered target still comes back complete, with coveredBy filled in.
 */
#include "app/console/TargetFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/console/ScreenReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"
#include "port/PortMap.h"
#include "ui/LockWindow.h"
#include "ui/UIWindow.h"

namespace tv::app {
namespace {

// The parts are views into the given path, which must outlive them. There is always at least one
// part, and empty ones are kept: "a//b" gives a, an empty part and b, which lets Find reject it.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    parts.push_back(
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

// An object counts as below itself, and null is below nothing.
bool IsBelow(const engine::Object* object, const engine::Object& ancestor) {
  for (; object; object = object->Parent())
    if (object == &ancestor) return true;
  return false;
}

// Branches searched from several starting objects can overlap and reach the same object twice;
// without this check Take would call a single target ambiguous. The order of first discovery is
// kept.
void AddUnique(std::vector<engine::Object*>& list, engine::Object* object) {
  if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

// A path part names an object by its name, or by the name with its place as the screen shows it.
bool IsNamed(const engine::Object& object, std::string_view part) {
  return object.Name() == part || ScreenReader::NameOf(object) == part;
}

// Searches all shown descendants but not the object itself, and goes on below a match, so a
// namesake nested inside another is found too.
void CollectNamed(engine::Object& object, std::string_view part, std::vector<engine::Object*>& out) {
  for (engine::Object* child : object.Children()) {
    if (!ScreenReader::IsShown(*child)) continue;
    if (IsNamed(*child, part)) AddUnique(out, child);
    CollectNamed(*child, part, out);
  }
}

// The controls the screen lists under that name, at or below the object.
void CollectElements(engine::Object& object, std::string_view name, std::vector<engine::Object*>& out) {
  if (!ScreenReader::IsShown(object)) return;
  // An object can be two elements of one name, such as an input field and a list; it is still
  // added once.
  for (const ScreenReader::Element& element : ScreenReader::ElementsOf(object))
    if (element.name == name) AddUnique(out, &object);
  for (engine::Object* child : object.Children()) CollectElements(*child, name, out);
}

// A window answers to its class name, its windowName or its object's name. Several windows can
// share one of these, and all of them are returned.
std::vector<engine::Object*> WindowsNamed(std::string_view name) {
  std::vector<engine::Object*> out;
  for (const ScreenReader::Window& window : ScreenReader::VisibleWindows()) {
    engine::Object& object = window.window->GetObject();
    if (window.name == name || window.window->windowName == name || object.Name() == name)
      AddUnique(out, &object);
  }
  return out;
}

constexpr std::string_view kPortRoot = "PORT";

bool IsPortPath(std::string_view target) {
  // The slash is required, so the bare word PORT is not a port path and is looked up like any
  // other name.
  return target.starts_with(std::string(kPortRoot) + "/");
}

// Carries the full set of matches from part to part: for Shop/Item/Buy, all windows named Shop,
// then every Item in them, then every Buy in those. The parts must not be empty, as parts[0] is
// read at once.
std::vector<engine::Object*> FollowPath(const std::vector<std::string_view>& parts, bool anyDepth) {
  std::vector<engine::Object*> current;
  if (parts[0] == kPortRoot) {
    if (tv::PortMap* map = ScreenReader::ShownPortMap()) current.push_back(&map->GetObject());
  } else {
    current = WindowsNamed(parts[0]);
  }
  for (size_t i = 1; i < parts.size() && !current.empty(); ++i) {
    std::vector<engine::Object*> next;
    for (engine::Object* object : current) {
      // At any depth a part may skip levels, so Shop/Buy also reaches Shop/Panel/Item/Buy.
      if (anyDepth) {
        CollectNamed(*object, parts[i], next);
        continue;
      }
      for (engine::Object* child : object->Children())
        if (ScreenReader::IsShown(*child) && IsNamed(*child, parts[i])) AddUnique(next, child);
    }
    current = std::move(next);
  }
  return current;
}

std::string Coordinates(engine::Vector2 point) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", point.x, point.y);
  return text;
}

}  // namespace

std::vector<engine::Object*> TargetFinder::Find(std::string_view target) {
  // Any slash makes the target a path, and the lookup by element name is then not tried.
  if (target.find('/') != std::string_view::npos) {
    const std::vector<std::string_view> parts = SplitPath(target);
    if (std::any_of(parts.begin(), parts.end(), [](std::string_view part) { return part.empty(); }))
      return {};
    std::vector<engine::Object*> exact = FollowPath(parts, false);
    // The looser search runs only when the exact one finds nothing, so a deeper namesake does not
    // make a full path ambiguous.
    return exact.empty() ? FollowPath(parts, true) : exact;
  }
  std::vector<engine::Object*> elements;
  for (const ScreenReader::Window& window : ScreenReader::VisibleWindows())
    CollectElements(window.window->GetObject(), target, elements);
  // Controls go before windows: a button with a window's name is the one that is found.
  return elements.empty() ? WindowsNamed(target) : elements;
}

TargetFinder::Aim TargetFinder::Take(engine::Runtime& runtime, std::string_view target) {
  Aim aim;
  // Checked ahead of Find so that the message names the real cause, where an empty result would
  // only say that nothing matches.
  if (IsPortPath(target) && !ScreenReader::ShownPortMap()) {
    aim.error = "no port map is shown for " + ScreenReader::Quote(target);
    return aim;
  }
  const std::vector<engine::Object*> found = Find(target);
  if (found.empty()) {
    aim.error = "nothing shown matches " + ScreenReader::Quote(target);
    return aim;
  }
  if (found.size() > 1) {
    aim.error = ScreenReader::Quote(target) + " matches " + std::to_string(found.size()) +
                " objects (name one by its path):";
    // Lists the paths, any of which can be typed as the next, narrower target.
    for (size_t i = 0; i < found.size(); ++i) aim.error += (i ? ", " : " ") + ScreenReader::PathOf(*found[i]);
    return aim;
  }
  engine::Object& object = *found.front();
  aim.object = engine::Ref<engine::Object>(&object);
  aim.path = ScreenReader::PathOf(object);
  if (!ScreenPoint(object, aim.point)) {
    aim.error = aim.path + " has no rectangle on the screen";
    return aim;
  }
  // A hit on the object, on something inside it or on one of its ancestors counts as reaching it.
  // Only an unrelated object, or no hit at all, is reported as a cover.
  const engine::Object* hit = FrontHit(runtime, aim.point);
  if (!hit) {
    aim.coveredBy = "nothing (no touch is taken at " + Coordinates(aim.point) + ")";
  } else if (!IsBelow(hit, object) && !IsBelow(&object, *hit)) {
    aim.coveredBy = NameHit(*hit);
  }
  return aim;
}

bool TargetFinder::ScreenPoint(const engine::Object& object, engine::Vector2& point) {
  const engine::RectTransform* rect = engine::RectTransform::Of(object);
  // An object without a RectTransform is placed through the port camera instead.
  if (!rect) return PortPoint(object, point);
  const auto corners = rect->GetWorldCorners();
  // The mean of two opposite corners is the centre: (0, 0) and (200, 80) give (100, 40).
  const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  const engine::Canvas* canvas = engine::Canvas::Of(object);
  // The render mode and camera are read from the root canvas, not from a nested one. An overlay
  // canvas is drawn without a camera, so its projector stays null.
  if (canvas) canvas = canvas->RootCanvas();
  const engine::Projector* projector =
      canvas && canvas->GetRenderMode() != engine::RenderMode::Overlay ? canvas->WorldCamera() : nullptr;
  point = engine::RectMath::WorldToScreenPoint(projector, centre);
  // A projection can yield infinity or NaN, and such a point cannot be touched.
  return std::isfinite(point.x) && std::isfinite(point.y);
}

bool TargetFinder::PortPoint(const engine::Object& object, engine::Vector2& point) {
  const tv::PortMap* map = ScreenReader::ShownPortMap();
  const engine::Camera* camera = map ? map->GetCamera() : nullptr;
  // Objects outside the port map are refused, since its camera says nothing about where they
  // appear.
  if (!camera || !IsBelow(&object, map->GetObject())) return false;
  // Aims at the collider: the object's own first, else one below it. With neither, the object's
  // position is used. A collider at (3, 1) with offset (0.5, 0) is aimed at (3.5, 1).
  const engine::Collider* collider = object.GetComponent<engine::Collider>();
  if (!collider) collider = object.FindComponentBelow<engine::Collider>();
  const engine::Object& holder = collider ? collider->GetObject() : object;
  const engine::Vector2 offset = collider ? collider->Offset() : engine::Vector2{};
  const engine::Vector3 at = holder.GetTransform().Position() + engine::Vector3{offset.x, offset.y, 0};
  const engine::Vector3 screen = camera->WorldToScreenPoint(at);
  point = {screen.x, screen.y};
  return std::isfinite(point.x) && std::isfinite(point.y);
}

engine::Object* TargetFinder::FrontHit(engine::Runtime& runtime, engine::Vector2 point) {
  // The first hit whose object still exists wins, in the order the event system lists them.
  for (const engine::PointerHit& hit : runtime.Service<engine::EventSystem>().HitsUnder(point))
    if (engine::Object* object = hit.object.Get()) return object;
  return nullptr;
}

std::string TargetFinder::NameHit(const engine::Object& hit) {
  std::string name = ScreenReader::PathOf(hit);
  if (const tv::LockWindow* lock = hit.GetComponent<tv::LockWindow>()) {
    name += " (the input lock";
    // The first holder follows ", held by " and later ones a plain comma; with no holders the note
    // is just "(the input lock)".
    for (size_t i = 0; i < lock->lockSet.size(); ++i) name += (i ? ", " : ", held by ") + lock->lockSet[i];
    name += ")";
  }
  return name;
}

}  // namespace tv::app
