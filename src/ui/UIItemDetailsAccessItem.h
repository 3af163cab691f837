#pragma once
// One where-to-get row of the item popup: the description of a jump, and a click that closes the
// popup and jumps to the feature that yields the item.
//
// Template fields: txtName (path). The creation hook binds the click of the Button on the row's own
// object to OnClickGoto.
#include <cstdint>
#include <functional>
#include <memory>

#include "data/ConfigAdventure.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

// What a row asks of the popup that owns it.
class IItemDetailsFunc {
 public:
  virtual ~IItemDetailsFunc() = default;
  // Closes the popup, then runs its goto callback.
  virtual void OnGoto() = 0;
  // The item id the popup was opened with (10 for the generic crew fragment).
  virtual int32_t GetPropId() const = 0;
};

class UIItemDetailsAccessItem : public engine::Behaviour {
 public:
  TV_CLASS(UIItemDetailsAccessItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Binds the row to the jump row of jumpId and to the popup (a component is held by safe handle; any
  // other popup must outlive the row). Without a jump row the label is emptied and the error names the id.
  void RefreshShow(int32_t jumpId, IItemDetailsFunc* popup);
  // Without a jump row: nothing. Else the popup's OnGoto, then jumpTo with the row and the popup's item.
  void OnClickGoto();

  // The jump of a row's jumpId into its feature, for the item the popup shows; the lobby installs it when
  // it registers its classes (JumpManager::JumpByAccess). Empty: the row only closes the popup.
  static inline std::function<void(const ConfigJump& jump, int32_t propId)> jumpTo;

  // The popup, or null when none is bound or it is gone.
  IItemDetailsFunc* Delegate() const;

  engine::Ref<engine::Text> txtName;
  std::shared_ptr<const ConfigJump> mConfigJump;
  engine::InterfaceRef<IItemDetailsFunc> mDelegate;

 protected:
  void Awake() override;
};

}  // namespace tv
