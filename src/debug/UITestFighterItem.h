#pragma once
// One row of the test battle window: a member id to type, with buttons that copy the row below itself or
// remove it.
//
// Template fields: inputId, btnAdd, btnDec.
#include <cstdint>
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/ClassName.h"

namespace tv {

class UITestFighterWindow;

class UITestFighterItem : public engine::Behaviour {
 public:
  TV_CLASS(UITestFighterItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Binds the input and the buttons, and takes the window from the window manager.
  void Awake() override;
  void OnDestroy() override;

  void Init(int32_t id, bool left, int32_t index);
  // Text that does not read as a whole number leaves the id as it was.
  void OnInputChanged(const std::string& text);
  // A copy of this row right below it.
  void OnClickAddItem();
  void OnClickDecItem();

  engine::Ref<engine::InputField> inputId;
  engine::Ref<engine::Button> btnAdd;
  engine::Ref<engine::Button> btnDec;
  int32_t roleId = 0;
  bool isLeft = false;
  int32_t itemIndex = 0;
  engine::Ref<UITestFighterWindow> testFightWin;
};

}  // namespace tv
