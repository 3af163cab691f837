#pragma once
// The popup that explains one item: its quality frame and icon (or, for the generic crew-fragment item
// 10, the fragment frame and the crew member's square head), name, description and count, the
// where-to-get rows that jump to the features yielding it, and for usable items an amount selector with
// the use buttons. Rows are copies of accessItemClone, made when first needed and reused afterwards.
//
// Template fields (besides UIWindow's), all paths: imgPropFrame, imgPropIcon, txtPropAmount, txtPropName,
// txtPropNote, roleNode, imgRoleFrame, imgRoleIcon, accessRootNode, accessParent, accessItemClone,
// amountSelectionObj, inputAmount, btnConfirmUse, btnToUse, btnMinus, btnPlus, and the plain buttons
// btnClose, btnMin, btnMax. A path the template lacks leaves its part out (the template reader warns).
//
// The creation hook binds: long press and pointer-up of plus and minus (held amount changes), the
// clicks of close, min, minus, plus, max and the Buttons on btnConfirmUse and btnToUse, and the end of
// editing of inputAmount.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/ConfigShop.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/CustomButton.h"
#include "ui/UIItemDetailsAccessItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UIItemDetailsWindow : public UIWindow, public IItemDetailsFunc {
 public:
  TV_CLASS(UIItemDetailsWindow, UIWindow);
  static engine::FieldList Fields();

  using GotoCallback = std::function<void()>;  // empty: none

  // The generic crew-fragment item; it shows the fragment of crew c, item c + kFragmentPropOffset.
  static constexpr int32_t kStarUpPropId = 10;
  static constexpr int32_t kFragmentPropOffset = 10000;
  static bool IsStarUpProp(int32_t propId) { return propId == kStarUpPropId; }

  // Closes the popup without hand-over (so Show opens it afresh), looks the item up (the crew's
  // fragment for item 10), then opens and fills it. An item without a row: the framework error
  // "道具配置不存在 itemId =" + the id looked up, and the popup stays closed.
  void ShowWindow(int32_t itemId, int32_t count, GotoCallback gotoCallback, int32_t roleId);
  // Hide, then the goto callback.
  void OnGoto() override;
  int32_t GetPropId() const override { return mItemId; }
  void OnClickCloseBtn() { Hide(); }

  // --- amount selector, within [1, owned]; every change is written into inputAmount
  void OnClickMinBtn();
  void OnClickMinusBtn();
  void OnClickPlusBtn();
  void OnClickMaxBtn();
  // Reads inputAmount as a whole number (anything else reads 0; beyond 32 bits it saturates): above
  // owned gives owned, else 0 or below gives 1. With nothing owned a positive entry gives 0.
  void OnEndEditAmount();
  void OnPlusBtnDown() { isPressPlus = true; }
  void OnPlusBtnUp() { isPressPlus = false; }
  void OnMinusBtnDown() { isPressMinus = true; }
  void OnMinusBtnUp() { isPressMinus = false; }
  void OnMinusLongPressDown();

  // --- use buttons: what using does is not settled; confirm only logs the amount text
  void OnClickConfirmUseBtn();
  void OnClickToUseBtn() {}

  // The player's count of the item shown (0 without a data centre or an item).
  int32_t OwnedCount() const;

  // --- template
  engine::Ref<engine::Image> imgPropFrame;
  engine::Ref<engine::Image> imgPropIcon;
  engine::Ref<engine::Text> txtPropAmount;
  engine::Ref<engine::Text> txtPropName;
  engine::Ref<engine::Text> txtPropNote;
  engine::Ref<engine::Object> roleNode;
  engine::Ref<engine::Image> imgRoleFrame;
  engine::Ref<engine::Image> imgRoleIcon;
  engine::Ref<engine::Object> accessRootNode;
  engine::Ref<engine::Transform> accessParent;
  engine::Ref<UIItemDetailsAccessItem> accessItemClone;
  engine::Ref<engine::Object> amountSelectionObj;
  engine::Ref<engine::InputField> inputAmount;
  engine::Ref<engine::Object> btnConfirmUse;
  engine::Ref<engine::Object> btnToUse;
  engine::Ref<CustomButton> btnMinus;
  engine::Ref<CustomButton> btnPlus;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnMin;
  engine::Ref<engine::Button> btnMax;
  // --- state
  std::vector<engine::Ref<UIItemDetailsAccessItem>> mAccessList;
  std::shared_ptr<const ConfigProp> mConfigProp;
  GotoCallback mGotoCallback;
  int32_t mRoleId = 0;
  int32_t mCurAmount = 1;
  int32_t mShowNum = 0;
  int32_t mItemId = 0;
  bool isPressMinus = false;
  bool isPressPlus = false;

 protected:
  void Awake() override;
  // A hold cut short by closing is dropped.
  void OnDisable() override;
  // The base hook, then one step of a held plus (which wins) or minus.
  void Update() override;

 private:
  void RefreshBaseInfo();
  void RefreshAccessList();
  void RefreshAmountSelection();
  void RefreshUseButtons();
  // The i-th row, made from accessItemClone when there is none yet (or it is gone); null without a clone.
  UIItemDetailsAccessItem* AccessRow(size_t index);
  void SetAmount(int32_t amount);
  void SetImage(const engine::Ref<engine::Image>& image, std::string_view spriteName) const;
};

}  // namespace tv
