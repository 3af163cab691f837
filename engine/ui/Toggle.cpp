/*
 * Switches toggles on and off and keeps at most one on in a group when one is turned on through
 * it. Toggle::Set applies the group's rule to the toggle itself, then NotifyToggleOn turns the
 * others off by writing isOn_ directly. The others report their change before the toggle that was
 * set reports its own.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = group;
  if (group) {
    group->Register(*this);
    if (isOn_ && IsActiveAndEnabled()) group->NotifyToggleOn(*this, true);
  }
}

void Toggle::OnEnable() {
  if (ToggleGroup* group = group_.Get()) {
    group->Register(*this);
    if (isOn_) group->NotifyToggleOn(*this, true);
  }
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::Set(bool on, bool notify) {
  const bool before = isOn_;
  isOn_ = on;
  ToggleGroup* group = group_.Get();
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // isOn_ is already false when switching off, so AnyTogglesOn sees just the others. If none is
    // on and the group forbids that, the toggle stays on and before equals isOn_, so no event
    // fires.
    if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
      isOn_ = true;
      group->NotifyToggleOn(*this, notify);
    }
  }
  if (notify && before != isOn_) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->IsOn()) out.push_back(t.Get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff_;
  // Lifted during the loop, or the last toggle would switch itself back on.
  allowSwitchOff_ = true;
  const auto toggles = toggles_;
  for (const Ref<Toggle>& t : toggles)
    if (t) t->Set(false, notify);
  allowSwitchOff_ = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
  for (const Ref<Toggle>& t : toggles_)
    if (t.Get() == &toggle) return;
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  // Also drops entries whose toggle is gone.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; }),
                 toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Iterates over a copy because handlers may register or unregister toggles.
  const auto toggles = toggles_;
  for (const Ref<Toggle>& t : toggles) {
    Toggle* other = t.Get();
    if (!other || other == &toggle || !other->isOn_) continue;
    other->isOn_ = false;
    if (notify) other->onValueChanged.Invoke(false);
  }
}

}  // namespace engine
