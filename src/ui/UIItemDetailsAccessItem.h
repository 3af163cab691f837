#pragma once
// One where-to-get row of the item popup: the description of a jump, and a click that closes the
// popup and jumps to the feature that yields the item.
//
// Template fields: txtName (path). The creation hook binds the click of the Button on the row's own
// object to OnClickGoto.
#include <cstdint>
#include <memory>

#include "data/ConfigAdventure.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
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
  TV_CLASS_NAME(UIItemDetailsAccessItem);
  static engine::FieldList TemplateFields();

  // Binds the row to the jump row of jumpId and to the popup, which must be a component (it is held by
  // safe handle). Without a jump row the label is emptied and the error names the id.
  void RefreshShow(int32_t jumpId, IItemDetailsFunc* popup);
  // Without a jump row: nothing. Else the popup's OnGoto, then the jump of the row's jumpId.
  void OnClickGoto();

  // The popup, or null when none is bound or it is gone.
  IItemDetailsFunc* Delegate() const;

  engine::Ref<engine::Text> txtName;
  std::shared_ptr<const ConfigJump> mConfigJump;
  engine::Ref<engine::Component> mDelegate;

 protected:
  void Awake() override;
};

}  // namespace tv
