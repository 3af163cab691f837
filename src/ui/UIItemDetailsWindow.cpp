/*
 * Runs an item popup: ShowWindow stores the request, looks up the item's config row and, only when
 * there is one, shows the window and fills in texts, pictures, access rows, amount picker and use
 * buttons. The refresh steps read mConfigProp without a check, so they must follow a successful
 * lookup. The amount buttons, a held plus or minus and the input field all change mCurAmount
 * through SetAmount, which also writes the field. An access row reaches back through OnGoto, which
 * hides the popup and runs the caller's callback.
 */
#include "ui/UIItemDetailsWindow.h"

#include <cstdint>
#include <limits>
#include <string>

#include "data/ConfigTables.h"
#include "data/DataCenterProp.h"
#include "data/PlayerRecords.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"

namespace tv {

namespace {

// The range from tab to carriage return covers codes 9 to 13, so line feed, vertical tab and form
// feed count as well.
bool IsNumberSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The amount typed: a whole number as the lenient reader takes it; a run of digits too long for 32 bits
// saturates instead of failing; anything else reads 0.
int32_t ReadAmount(std::string_view text) {
  if (const auto value = LenientNumber::ParseInt32(text)) return *value;
  while (!text.empty() && IsNumberSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Without this, blank text or a lone sign would pass the digit check below and saturate.
  if (text.empty()) return 0;
  for (const char c : text)
    if (c < '0' || c > '9') return 0;
  // Text that gets here is all digits after an optional sign, yet the reader refused it, so it is
  // taken as too large: 99999999999 gives 2147483647, which OnEndEditAmount then limits to the
  // owned count.
  return negative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

}  // namespace

engine::FieldList UIItemDetailsWindow::Fields() {
  using W = UIItemDetailsWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("imgPropFrame", &W::imgPropFrame)
      .Field("imgPropIcon", &W::imgPropIcon)
      .Field("txtPropAmount", &W::txtPropAmount)
      .Field("txtPropName", &W::txtPropName)
      .Field("txtPropNote", &W::txtPropNote)
      .Field("roleNode", &W::roleNode)
      .Field("imgRoleFrame", &W::imgRoleFrame)
      .Field("imgRoleIcon", &W::imgRoleIcon)
      .Field("accessRootNode", &W::accessRootNode)
      .Field("accessParent", &W::accessParent)
      .Field("accessItemClone", &W::accessItemClone)
      .Field("amountSelectionObj", &W::amountSelectionObj)
      .Field("inputAmount", &W::inputAmount)
      .Field("btnConfirmUse", &W::btnConfirmUse)
      .Field("btnToUse", &W::btnToUse)
      .Field("btnMinus", &W::btnMinus)
      .Field("btnPlus", &W::btnPlus)
      .Field("btnClose", &W::btnClose)
      .Field("btnMin", &W::btnMin)
      .Field("btnMax", &W::btnMax);
}

void UIItemDetailsWindow::Awake() {
  UIWindow::Awake();
  using W = UIItemDetailsWindow;
  if (btnPlus) {
    btnPlus->OnLongPress().Add(engine::Bind<&W::OnPlusBtnDown>(this));
    btnPlus->OnClickPointerUp().Add(engine::Bind<&W::OnPlusBtnUp>(this));
    btnPlus->onClick.Add(engine::Bind<&W::OnClickPlusBtn>(this));
  }
  if (btnMinus) {
    btnMinus->OnLongPress().Add(engine::Bind<&W::OnMinusBtnDown>(this));
    btnMinus->OnClickPointerUp().Add(engine::Bind<&W::OnMinusBtnUp>(this));
    btnMinus->onClick.Add(engine::Bind<&W::OnClickMinusBtn>(this));
  }
  if (btnClose) btnClose->onClick.Add(engine::Bind<&W::OnClickCloseBtn>(this));
  if (btnMin) btnMin->onClick.Add(engine::Bind<&W::OnClickMinBtn>(this));
  if (btnMax) btnMax->onClick.Add(engine::Bind<&W::OnClickMaxBtn>(this));
  // btnConfirmUse and btnToUse are held as objects, not as buttons, so the Button is looked up on
  // each and the binding is skipped when there is none.
  if (btnConfirmUse)
    if (auto* button = btnConfirmUse->GetComponent<engine::Button>())
      button->onClick.Add(engine::Bind<&W::OnClickConfirmUseBtn>(this));
  if (btnToUse)
    if (auto* button = btnToUse->GetComponent<engine::Button>())
      button->onClick.Add(engine::Bind<&W::OnClickToUseBtn>(this));
  // The field is part of this window, so it never outlives the handler's owner.
  if (inputAmount) inputAmount->onEndEdit.Add([this](const std::string&) { OnEndEditAmount(); });
}

void UIItemDetailsWindow::OnDisable() {
  UIWindow::OnDisable();
  // A hold cut short by closing never sees its pointer-up; without this the next opening would count
  // on its own.
  isPressPlus = false;
  isPressMinus = false;
}

void UIItemDetailsWindow::Update() {
  UIWindow::Update();
  // One step per update while a flag is set, with plus winning if both are. The limit is tested
  // before every step: with 5 owned, plus stops at 5, and minus stops at 1.
  if (isPressPlus) {
    if (mCurAmount < OwnedCount()) SetAmount(mCurAmount + 1);
  } else if (isPressMinus) {
    if (mCurAmount >= 2) SetAmount(mCurAmount - 1);
  }
}

// ---------------------------------------------------------------- opening

void UIItemDetailsWindow::ShowWindow(int32_t itemId, int32_t count, GotoCallback gotoCallback,
                                     int32_t roleId) {
  mGotoCallback = std::move(gotoCallback);
  // Deactivated before the lookup, so that an unknown item leaves nothing on screen even when the
  // popup was open for another one.
  GetObject().SetActive(false);
  mItemId = itemId;
  // A star-up item is looked up under roleId + kFragmentPropOffset instead of its own id. The sum
  // is made in 64 bits so that a large roleId can't overflow, and inRange then refuses a result
  // above the 32-bit maximum before the cast.
  const int64_t lookedUp = IsStarUpProp(itemId) ? int64_t{roleId} + kFragmentPropOffset : int64_t{itemId};
  mRoleId = roleId;
  mCurAmount = 1;
  mShowNum = count;

  const ConfigTables* tables = ConfigTables::Current();
  const bool inRange = lookedUp <= std::numeric_limits<int32_t>::max();
  mConfigProp = tables && inRange ? tables->propList.GetProp(static_cast<int32_t>(lookedUp)) : nullptr;
  if (!mConfigProp) {
    Log::Error("道具配置不存在 itemId =" + std::to_string(itemId));
    return;
  }
  Show();
  RefreshBaseInfo();
  RefreshAccessList();
  RefreshAmountSelection();
  RefreshUseButtons();
}

void UIItemDetailsWindow::OnGoto() {
  // A copy: the callback may reopen this popup, which replaces the stored one while it runs.
  const GotoCallback callback = mGotoCallback;
  // Hidden before the callback runs; the other way round, a popup reopened by the callback would
  // be closed again here.
  Hide();
  if (callback) callback();
}

void UIItemDetailsWindow::SetImage(const engine::Ref<engine::Image>& image,
                                   std::string_view spriteName) const {
  if (image) image->SetSprite(GetSprite(spriteName, ESpriteAtlasType::Common_Normal));
}

void UIItemDetailsWindow::RefreshBaseInfo() {
  SetImage(imgPropFrame, mConfigProp->GetQualityBottom());
  if (txtPropAmount) {
    // A count of 0 hides the label instead of showing "0".
    txtPropAmount->GetObject().SetActive(mShowNum != 0);
    if (mShowNum != 0) txtPropAmount->SetText(std::to_string(mShowNum));
  }
  if (txtPropName) txtPropName->SetText(mConfigProp->propName);
  if (txtPropNote) txtPropNote->SetText(mConfigProp->propDes);

  // Tests the id the caller passed, not the id of the row found. A fragment is drawn by the crew
  // frame and head under roleNode, another item by imgPropIcon, and the two are switched in
  // opposition.
  const bool fragment = IsStarUpProp(mItemId);
  if (roleNode) roleNode->SetActive(fragment);
  if (imgPropIcon) imgPropIcon->GetObject().SetActive(!fragment);
  if (!fragment) {
    SetImage(imgPropIcon, mConfigProp->icon);
    return;
  }
  const ConfigTables* tables = ConfigTables::Current();
  const auto role = tables ? tables->roleList.GetRoleById(mRoleId) : nullptr;
  if (!role) {
    Log::Error("UIItemDetailsWindow: no crew row for roleId " + std::to_string(mRoleId));
    return;
  }
  SetImage(imgRoleFrame, role->GetFragmentFramePath());
  SetImage(imgRoleIcon, role->GetRoleIconPath(EHeadType::square));
}

void UIItemDetailsWindow::RefreshAccessList() {
  const IntArray& jumpIds = mConfigProp->getJumpId;
  // A missing array and an empty one are treated alike. Rows made for an earlier item are left
  // untouched then, and are rebound or deactivated when the next non-empty list arrives.
  const bool any = jumpIds && !jumpIds->empty();
  if (accessRootNode) accessRootNode->SetActive(any);
  if (!any) return;
  for (size_t i = 0; i < jumpIds->size(); ++i) {
    UIItemDetailsAccessItem* row = AccessRow(i);
    if (!row) break;
    row->GetObject().SetActive(true);
    row->RefreshShow((*jumpIds)[i], this);
  }
  // Surplus rows are kept for reuse: after an item with 4 jumps, one with 2 rebinds rows 0 and 1
  // and deactivates rows 2 and 3.
  for (size_t i = jumpIds->size(); i < mAccessList.size(); ++i)
    if (UIItemDetailsAccessItem* row = mAccessList[i].Get()) row->GetObject().SetActive(false);
}

// Returns the living row at index, refills the slot of a destroyed one, or appends. An appended
// row lands at index only because RefreshAccessList asks in rising order from 0 and stops at the
// first null.
UIItemDetailsAccessItem* UIItemDetailsWindow::AccessRow(size_t index) {
  if (index < mAccessList.size())
    if (UIItemDetailsAccessItem* row = mAccessList[index].Get()) return row;
  if (!accessItemClone || !accessParent) return nullptr;
  engine::Object* copy = engine::Instantiate(accessItemClone->GetObject(), &accessParent->GetObject());
  UIItemDetailsAccessItem* row = copy ? copy->GetComponent<UIItemDetailsAccessItem>() : nullptr;
  if (!row) return nullptr;
  if (index < mAccessList.size())
    mAccessList[index] = engine::Ref<UIItemDetailsAccessItem>(row);
  else
    mAccessList.emplace_back(row);
  return row;
}

// The picker belongs to useState 2, the same state in which RefreshUseButtons offers the confirm
// button. The amount is written in the other states too, so the field never keeps a number from
// the previous item.
void UIItemDetailsWindow::RefreshAmountSelection() {
  if (amountSelectionObj) amountSelectionObj->SetActive(mConfigProp->useState == 2);
  SetAmount(mCurAmount);
}

void UIItemDetailsWindow::RefreshUseButtons() {
  bool confirm = false;
  bool toUse = false;
  switch (mConfigProp->useState) {
    case 0:
      break;
    case 1:
      toUse = true;
      break;
    case 2:
      confirm = true;
      break;
    // State 0 turns both buttons off, while a state not listed here leaves them as they are.
    default:
      return;
  }
  if (btnConfirmUse) btnConfirmUse->SetActive(confirm);
  if (btnToUse) btnToUse->SetActive(toUse);
}

// ---------------------------------------------------------------- amount

int32_t UIItemDetailsWindow::OwnedCount() const {
  // Counts by the propId of the row found, not by mItemId, so a star-up item is counted through
  // its crew member's row. Without a row or the player's item data the count is 0.
  const DataCenterProp* props = records::Props();
  return mConfigProp && props ? props->GetPropCount(mConfigProp->propId) : 0;
}

// Stores the amount without checking its range, so a caller has to limit it first.
void UIItemDetailsWindow::SetAmount(int32_t amount) {
  mCurAmount = amount;
  if (inputAmount) inputAmount->SetText(std::to_string(amount));
}

void UIItemDetailsWindow::OnClickMinBtn() {
  if (mCurAmount > 1) SetAmount(1);
}

void UIItemDetailsWindow::OnClickMinusBtn() {
  if (mCurAmount > 1) SetAmount(mCurAmount - 1);
}

void UIItemDetailsWindow::OnClickPlusBtn() {
  // The addition is made in 64 bits, so an amount of 2147483647 compares as 2147483648 and is
  // refused instead of overflowing.
  if (int64_t{OwnedCount()} >= int64_t{mCurAmount} + 1) SetAmount(mCurAmount + 1);
}

void UIItemDetailsWindow::OnClickMaxBtn() {
  const int32_t owned = OwnedCount();
  // Only ever raises the amount: 3 with 10 owned becomes 10, and with none owned an amount of 1
  // stays.
  if (mCurAmount < owned) SetAmount(owned);
}

// With 5 owned, a typed 9 becomes 5, while -3 or unreadable text becomes 1 and 4 stays 4.
// SetAmount runs in each case, so the typed text is replaced by the number actually kept.
void UIItemDetailsWindow::OnEndEditAmount() {
  int32_t amount = ReadAmount(inputAmount ? std::string_view(inputAmount->GetText()) : std::string_view());
  const int32_t owned = OwnedCount();
  if (owned < amount)
    amount = owned;
  else if (amount <= 0)
    amount = 1;
  SetAmount(amount);
}

void UIItemDetailsWindow::OnMinusLongPressDown() {
  OnMinusBtnDown();
  Log::Error("按下OnMinusLongPress");
}

void UIItemDetailsWindow::OnClickConfirmUseBtn() {
  Log::Error("OnClickConfirmUseBtn text =" + (inputAmount ? inputAmount->GetText() : std::string()));
}

}  // namespace tv
