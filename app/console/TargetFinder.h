#pragma once
// Finds what a console command names, and where a finger would touch it.
//
// A target is a path from a visible window ("Window/child/…", the window by its class name) or from the
// shown port map ("PORT/child/…", its pictures aimed at through the port camera), or the name
// the screen shows for a control: a button's label, or its name when it has none; the name of an input
// field, a toggle or a scroll list. A path's part is an object's name, or the name with its place among
// same-named siblings as the screen shows it ("Item[2]"). The parts are first taken as a chain of
// children; when that reaches nothing, each part may lie anywhere below the one before ("UIFoo/btnOk"
// finds UIFoo/Panel/btnOk). A name without "/" is a control first, else a window. Only shown objects
// count (ScreenReader).
//
// The touch point is the centre of the object's rectangle (its world corners), taken to the screen
// through its root canvas's camera (an overlay canvas's world space is the screen). What a finger there
// reaches is the event system's front hit: the target when that is the target, something inside it or
// something it lies in; anything else (a window above, a blocker, the input lock) covers it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace tv::app {

class TargetFinder {
 public:
  struct Aim {
    engine::Ref<engine::Object> object;
    std::string path;
    engine::Vector2 point;
    // Set when the target cannot be aimed at; nothing else is then.
    std::string error;
    // Set when something else takes a touch at the point: what was hit, named.
    std::string coveredBy;
  };

  // Every shown object the target names, by path; empty when it names none.
  static std::vector<engine::Object*> Find(std::string_view target);
  // Finds exactly one object and aims at it.
  static Aim Take(engine::Runtime& runtime, std::string_view target);
  // The screen point of the rectangle's centre; false for an object without a rectangle.
  static bool ScreenPoint(const engine::Object& object, engine::Vector2& point);
  // For an object of the shown port map without a rectangle: its collider's point (position plus offset,
  // of the first collider at or below it) through the port camera.
  static bool PortPoint(const engine::Object& object, engine::Vector2& point);
  // The object the front hit at the point belongs to, or null when nothing takes touches there.
  static engine::Object* FrontHit(engine::Runtime& runtime, engine::Vector2 point);
  // How the console names a hit object: its path, and the holders of the input lock.
  static std::string NameHit(const engine::Object& hit);
};

}  // namespace tv::app
