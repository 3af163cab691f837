#pragma once
// What a skeleton can show, read once from its metadata and shared by every skeleton drawing it:
// animations in file order (duration, named events), skins, and slots in setup order.
//
// Metadata (JSON):
//   { "kind": "skeleton",
//     "slots": ["shadow", "body", ...],                 setup order
//     "skins": ["default", "cat01", ...],
//     "animations": [ { "name": "attack", "duration": 1.2,
//                       "events": [ { "name": "hit", "time": 0.4 } ] }, ... ] }
// Bad parts are skipped with one engine warning each: malformed JSON gives data without animations,
// skins or slots; a negative duration or event time counts as 0, an event after the end sits at the
// end; a repeated animation, skin or slot name keeps the first.
#include <rapidjson/fwd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

struct SkeletonEvent {
  std::string name;
  double time = 0;  // seconds from the start of a pass, within [0, duration]
};

struct SkeletonAnimation {
  std::string name;
  double duration = 0;
  std::vector<SkeletonEvent> events;  // by time; events at the same time keep their file order
};

struct SkeletonSlot {
  std::string name;
  int32_t index = 0;  // position in the setup order
};

// An asset of the kind "skeleton" (see RegisterAnimTypes).
class SkeletonData : public Asset {
 public:
  // Never fail: problems are logged (naming the source) and the rest is kept.
  static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string sourceName);
  static std::shared_ptr<SkeletonData> FromJson(const rapidjson::Value& root, std::string sourceName);

  SkeletonData(std::string name, std::vector<SkeletonAnimation> animations, std::vector<std::string> skins,
               std::vector<std::string> slotNames);

  const std::vector<SkeletonAnimation>& Animations() const { return animations_; }
  const SkeletonAnimation* FindAnimation(std::string_view name) const;
  const std::vector<std::string>& Skins() const { return skins_; }
  bool HasSkin(std::string_view name) const;
  // Slots live as long as the data; poses and draw orders point at them.
  const std::vector<SkeletonSlot>& Slots() const { return slots_; }
  const SkeletonSlot* FindSlot(std::string_view name) const;

 private:
  std::vector<SkeletonAnimation> animations_;
  std::vector<std::string> skins_;
  std::vector<SkeletonSlot> slots_;
};

}  // namespace engine
