/*
 * Lets the player edit the bet and the wished box on working copies and writes them back on
 * confirm. ShowWindow loads the stage row and the manager's values, then refreshes texts and
 * marks. The bet buttons change tempBet and call RefreshBet, while a click on a choice travels
 * through its onClick to OnClickBoxType and on to MarkChosen. Both closing buttons end in Close,
 * which hides the window before it runs the callback.
 */
#include "sailing/UISailingSetWindow.h"

#include <utility>

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/PlayerPrefsUtil.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/EnumText.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "progression/MainStageManager.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {
namespace {

void Toast(const std::string& text) {
  if (!UI::instance) return;
  if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>()) toast->ShowWindow(text, "提示");
}

}  // namespace

// ---------------------------------------------------------------- UISailingSetBoxItem

engine::FieldList UISailingSetBoxItem::Fields() {
  using I = UISailingSetBoxItem;
  return engine::FieldsOf<I>()
      .Field("txtBoxType", &I::txtBoxType)
      .Field("objChoose", &I::objChoose)
      .Field("btnItem", &I::btnItem);
}

void UISailingSetBoxItem::Awake() {
  if (engine::Button* button = btnItem.Get())
    button->onClick.Add(engine::Bind<&UISailingSetBoxItem::OnClickItem>(this));
}

void UISailingSetBoxItem::Init(ESailBoxType types) {
  boxType = types;
  if (engine::Text* text = txtBoxType.Get()) text->SetText(ToText(types));
  ShowChooseMark(false);
}

// Mark and text colour change together, and either part may be absent from the template.
void UISailingSetBoxItem::ShowChooseMark(bool result) {
  if (engine::Transform* mark = objChoose.Get()) mark->GetObject().SetActive(result);
  if (engine::Text* text = txtBoxType.Get())
    text->SetColor(Util::HexToColor(result ? kChosenColor : kNotChosenColor));
}

void UISailingSetBoxItem::OnClickItem() {
  if (onClick) onClick(boxType);
}

// ---------------------------------------------------------------- UISailingSetWindow

engine::FieldList UISailingSetWindow::Fields() {
  using W = UISailingSetWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("imgCost", &W::imgCost)
      .Field("txtCostNum", &W::txtCostNum)
      .Field("txtCreateBox", &W::txtCreateBox)
      .Field("txtBet", &W::txtBet)
      .Field("objWishBoxContent", &W::objWishBoxContent)
      .Field("txtCountDown", &W::txtCountDown)
      .Field("btnAddBet", &W::btnAddBet)
      .Field("btnDesBet", &W::btnDesBet)
      .Field("btnCancel", &W::btnCancel)
      .Field("btnConfirm", &W::btnConfirm);
}

void UISailingSetWindow::Awake() {
  UIWindow::Awake();
  const auto bind = [](engine::Button* button, auto handler) {
    if (button) button->onClick.Add(handler);
  };
  bind(btnAddBet.Get(), engine::Bind<&UISailingSetWindow::OnClickAddBet>(this));
  bind(btnDesBet.Get(), engine::Bind<&UISailingSetWindow::OnClickDesBet>(this));
  bind(btnCancel.Get(), engine::Bind<&UISailingSetWindow::OnClickCancel>(this));
  bind(btnConfirm.Get(), engine::Bind<&UISailingSetWindow::OnClickConfirm>(this));
}

std::string UISailingSetWindow::BoxRangeText(int32_t boxNumOnce, int32_t bet) {
  // Bet 1 has no spread, so the range computation is skipped: boxNumOnce 3 reads "x3".
  if (bet == 1) return "x" + std::to_string(boxNumOnce);
  int32_t min = 0;
  int32_t max = 0;
  SailingManager::ComputeBoxRange(boxNumOnce, bet, min, max);
  return std::to_string(min) + "~" + std::to_string(max);
}

void UISailingSetWindow::ShowWindow(CloseCallback callBack) {
  Show();
  sailingManager = ModuleRef<SailingManager>::Fetch();
  const std::shared_ptr<const ConfigMainStage> row =
      FrameworkEntry::GetModule<MainStageManager>()->GetCurrentConfig();
  // The row is copied, so later clicks work on the stage as it was at this show. Without a row the
  // copy is cleared, and the cost and bet steps below are skipped.
  if (row)
    configMainStage = *row;
  else
    configMainStage.reset();
  // Has to run before tempBoxType is taken below, so that the wish filled in here also shows as
  // marked.
  if (sailingManager->wishBoxType == ESailBoxType::None && configMainStage &&
      !configMainStage->wishBox.empty()) {
    sailingManager->wishBoxType = static_cast<ESailBoxType>(configMainStage->wishBox.front());
    PlayerPrefsUtil::SetInt(PlayerPrefsUtil::WishBoxType, static_cast<int32_t>(sailingManager->wishBoxType));
  }
  tempBoxType = sailingManager->wishBoxType;
  closeCallBack = std::move(callBack);

  if (!isInit) {
    isInit = true;
    if (engine::Transform* parent = objWishBoxContent.Get()) {
      const size_t offered = configMainStage ? configMainStage->wishBox.size() : 0;
      // Child i takes wishBox[i], and a child past the list or without the item component is
      // switched off. With 3 wishes and 5 children, children 0 to 2 are used and 3 and 4 are
      // hidden.
      for (size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Object& child = parent->GetChild(i)->GetObject();
        auto* item = child.GetComponent<UISailingSetBoxItem>();
        if (i < offered && item) {
          child.SetActive(true);
          const auto type = static_cast<ESailBoxType>(configMainStage->wishBox[i]);
          item->Init(type);
          // The item keeps this callback for as long as it lives, so it holds a Ref and not a bare
          // pointer to the window.
          const engine::Ref<UISailingSetWindow> self(this);
          item->onClick = [self](ESailBoxType chosen) {
            if (UISailingSetWindow* window = self.Get()) window->OnClickBoxType(chosen);
          };
          dicBoxItem.insert_or_assign(type, engine::Ref<UISailingSetBoxItem>(item));
        } else {
          child.SetActive(false);
        }
      }
    }
  }

  if (configMainStage) {
    const IntArray& cost = configMainStage->autoCost_Once;
    // The cost list holds the prop id first and the amount second. A missing or empty list gives
    // id 0.
    const int32_t costId = cost && !cost->empty() ? (*cost)[0] : 0;
    const ConfigProp* costRow = ConfigTables::PropRow(costId);
    if (!costRow) {
      Log::Error("错误：未找到出航消耗道具" + std::to_string(costId));
    } else {
      if (engine::Image* icon = imgCost.Get())
        icon->SetSprite(UI::instance ? UI::instance->GetSprite(UtilSpritePath::GetPropIconPath(costId),
                                                               ESpriteAtlasType::Common_Normal)
                                     : nullptr);
      // Set before RefreshBet, which shows this value and multiplies the cost by it.
      tempBet = sailingManager->curBoxBet;
      RefreshBet();
    }
  }
  MarkChosen();
}

void UISailingSetWindow::MarkChosen() {
  // One pass lights the new mark and clears the old one, so callers need not know which item was
  // marked before.
  for (const auto& [type, item] : dicBoxItem)
    if (UISailingSetBoxItem* choice = item.Get()) choice->ShowChooseMark(type == tempBoxType);
}

void UISailingSetWindow::RefreshBet() {
  if (!configMainStage) return;
  const ConfigMainStage& row = *configMainStage;
  // The amount is for one cycle at bet 1: an amount of 10 at bet 3 reads "x30". The 64-bit type
  // keeps the product from overflowing int32_t.
  const int64_t costPerCycle =
      row.autoCost_Once && row.autoCost_Once->size() >= 2 ? (*row.autoCost_Once)[1] : 0;
  if (engine::Text* text = txtCountDown.Get())
    text->SetText(UtilString::ConvertSeconds2(row.autoTime_Once, 0));
  if (engine::Text* text = txtCostNum.Get()) text->SetText("x" + std::to_string(costPerCycle * tempBet));
  if (engine::Text* text = txtBet.Get()) text->SetText("x" + std::to_string(tempBet));
  if (engine::Text* text = txtCreateBox.Get()) text->SetText(BoxRangeText(row.boxNum_Once, tempBet));
}

void UISailingSetWindow::OnClickAddBet() {
  // Without a stage row the limit is 1, so at bet 1 a click only brings the toast.
  const int32_t limit = configMainStage ? configMainStage->betLimit : 1;
  if (tempBet + 1 > limit) {
    Toast("已达到当前最大倍率！");
    return;
  }
  ++tempBet;
  RefreshBet();
}

void UISailingSetWindow::OnClickDesBet() {
  // The lowest bet is 1: from 2 the step goes through, from 1 it would reach 0 and is refused.
  if (tempBet - 1 <= 0) {
    Toast("已达到当前最小倍率！");
    return;
  }
  --tempBet;
  RefreshBet();
}

void UISailingSetWindow::OnClickBoxType(ESailBoxType boxType) {
  // A second click on the marked choice takes the wish back to None.
  tempBoxType = boxType == tempBoxType ? ESailBoxType::None : boxType;
  MarkChosen();
}

void UISailingSetWindow::Close() {
  Hide();
  // The callback is kept after the call; the next ShowWindow replaces it.
  if (closeCallBack) closeCallBack();
}

void UISailingSetWindow::OnClickCancel() {
  Close();
}

void UISailingSetWindow::OnClickConfirm() {
  // Comes before Close, because the callback that UISailingWindow passes reads curBoxBet for its
  // own label.
  if (sailingManager && tempBet != sailingManager->curBoxBet) sailingManager->OnBetChange(tempBet);
  Close();
  if (sailingManager && tempBoxType != sailingManager->wishBoxType) {
    // The manager's field and the stored preference are written together, so that they stay equal.
    sailingManager->wishBoxType = tempBoxType;
    PlayerPrefsUtil::SetInt(PlayerPrefsUtil::WishBoxType, static_cast<int32_t>(tempBoxType));
  }
}

}  // namespace tv
