#pragma once
// One day tab of the seven-day task window, for one final-reward row: its name, the lock until the
// account reaches the day, the badge of a claimable task and the selected colour. Tapping a locked tab
// toasts that it is not open yet; an open one is selected.
//
// Template fields: txtTitle, imgLock, imgRed (paths); the Button on the tab's own object is the tap.
#include <array>
#include <cstdint>
#include <memory>

#include "data/ConfigTask.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/SevenDayScreens.h"

namespace tv {

class UISevenTaskWindow;

class UISevenTaskDay : public engine::Behaviour {
 public:
  TV_CLASS(UISevenTaskDay, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr engine::Color activateColor{133 / 255.0f, 98 / 255.0f, 79 / 255.0f, 1.0f};
  static constexpr engine::Color selectColor{218 / 255.0f, 168 / 255.0f, 84 / 255.0f, 1.0f};
  static constexpr engine::Color unactivateColor{93 / 255.0f, 68 / 255.0f, 57 / 255.0f, 1.0f};
  static constexpr std::array<const char*, 7> dayStr = SevenDayScreens::kDayNames;
  static constexpr const char* kLockedNote = "尚未解锁，敬请期待";

  void Init(UISevenTaskWindow* window, std::shared_ptr<const ConfigSevenTaskFinal> config);
  void RefreshShow();
  void OnClickItem();
  // The account has reached the tab's day.
  bool IsUnlocked() const;
  int32_t Day() const { return m_config ? m_config->day : 0; }

  // --- template
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Image> imgLock;
  engine::Ref<engine::Image> imgRed;
  // --- state
  engine::Ref<UISevenTaskWindow> m_window;
  std::shared_ptr<const ConfigSevenTaskFinal> m_config;

 protected:
  void Awake() override;
};

}  // namespace tv
