/*
 * Holds plain values that the layout passes read through the LayoutSource and LayoutIgnorer
 * getters; nothing is calculated here. The setters all go through Set, which stores a value and
 * asks for a rebuild only when it differs from the old one. Enabling and disabling ask for a
 * rebuild too.
 */
#pragma once
// Overrides the layout sizes of its object (negative: no override), or takes it out of its parent's
// layout altogether. It outranks graphics and groups (priority 1).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/Layout.h"

namespace engine {

class LayoutElement : public Behaviour, public LayoutSource, public LayoutIgnorer {
 public:
  bool IgnoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool on) { Set(ignoreLayout_, on); }
  float MinWidth() const override { return minWidth_; }
  void SetMinWidth(float value) { Set(minWidth_, value); }
  float MinHeight() const override { return minHeight_; }
  void SetMinHeight(float value) { Set(minHeight_, value); }
  float PreferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
  float PreferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
  float FlexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
  float FlexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
  int32_t LayoutPriority() const override { return layoutPriority_; }
  void SetLayoutPriority(int32_t value) { Set(layoutPriority_, value); }

 protected:
  // Neither hook checks for a change: the stored values stay the same, but whether they count in
  // the layout does not.
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  // Writing the value already held costs no rebuild: SetMinWidth(50) twice marks the layout once.
  // The field is stored before SetDirty, so whatever the request triggers reads the new value.
  template <class V>
  void Set(V& field, V value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

  bool ignoreLayout_ = false;
  float minWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float flexibleHeight_ = -1.0f;
  int32_t layoutPriority_ = 1;
};

}  // namespace engine
