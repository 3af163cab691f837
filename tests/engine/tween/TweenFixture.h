#pragma once
// A runtime with one target object carrying a probe component, and a recorder of notifications.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace tween_test {

class Probe : public engine::Component {
 public:
  float value = 0.0f;
};

class TweenFixture : public testing_support::EngineTest {
 protected:
  static constexpr double kFrame = 0.05;

  engine::TweenManager& tweens() { return engine::TweenManager::Of(runtime()); }

  // A linear tween of the probe's value, bound to the probe.
  engine::Tween ValueTo(float end, float duration, Probe* probe = nullptr) {
    return engine::Tween::To(
               probe ? *probe : *probe_, [](Probe& p) { return p.value; },
               [](Probe& p, float v) { p.value = v; }, end, duration)
        .SetEase(engine::Ease::Linear);
  }

  std::function<void()> Note(std::string what) {
    return [this, what] { events_.push_back(what); };
  }
  // Notes what happened together with the frame it happened in.
  std::function<void()> NoteAt(std::string what) {
    return [this, what] { events_.push_back(what + "@" + std::to_string(runtime().FrameCount())); };
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& e : events_)
      if (e == what) ++n;
    return n;
  }

  engine::Object* object_ = runtime().CreateObject("target");
  Probe* probe_ = object_->AddComponent<Probe>();
  engine::Transform& transform_ = object_->GetTransform();
  std::vector<std::string> events_;
};

}  // namespace tween_test
