/*
 * Shows one of two limited gifts, with tabs when both are on offer, and counts down to its end.
 * RefreshConfig settles m_giftId, and the header, rewards, time and purchase all work from that
 * id; 0 means no gift and stops the countdown and buying. Show must read the new player gift's
 * purchase date before the first refresh, because the deadline is counted from it. Tab clicks, an
 * expired countdown and a successful purchase come back through RefreshShow, which closes the
 * window when neither gift is left.
 */
#include "progression/UILimitGiftWindow.h"

#include <string>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "platform/PayManager.h"
#include "progression/EInfullId.h"
#include "progression/GiftManager.h"
#include "progression/GiftWindowParts.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

namespace {

constexpr const char* kWindow = "限时礼包";
// A crew fragment's id is the crew id plus this: fragment 10023 gives crew 23.
constexpr int32_t kFragmentToCrew = 10000;

// The gift's duration is its first parameter; a row without parameters gives 0, which puts the
// deadline at the purchase date itself.
int32_t Minutes(const ConfigGift& gift) {
  return gift.parameters && !gift.parameters->empty() ? (*gift.parameters)[0] : 0;
}

// The develop gift's crew: the last crew fragment of 602's rewards, as a crew id; 0 without one.
int32_t DevelopCrew() {
  const auto gift = gift_ui::GiftRow(PayIdOf(EInfullId::LimitDevelopGift), kWindow);
  int32_t crew = 0;
  if (gift)
    for (const RewardEntry& entry : gift_ui::Rewards(*gift))
      if (!entry.empty() && gift_ui::IsFragmentId(entry[0])) crew = entry[0] - kFragmentToCrew;
  return crew;
}

// The crew gift's crew: the last crew id of 603's rewards; 0 without one.
int32_t GiftCrew() {
  const auto gift = gift_ui::GiftRow(PayIdOf(EInfullId::LimitCrewGift), kWindow);
  int32_t crew = 0;
  if (gift)
    for (const RewardEntry& entry : gift_ui::Rewards(*gift))
      if (!entry.empty() && gift_ui::IsCrewId(entry[0])) crew = entry[0];
  return crew;
}

// The first of the crew's skills with an InFormation condition; 0 without one.
int32_t BondSkill(const ConfigRole& role) {
  const ConfigTables* tables = ConfigTables::Current();
  for (const int32_t skillId : role.listSkill) {
    const auto skill = tables ? tables->skillList.GetSkillById(skillId) : nullptr;
    // The same condition supplies the two crew names in the skill item, so a skill chosen here has
    // the condition that item reads.
    if (skill && skill->GetCondition(ESkillCondition::InFormation)) return skillId;
  }
  return 0;
}

}  // namespace

engine::FieldList UILimitGiftWindow::Fields() {
  using W = UILimitGiftWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("objTabs", &W::objTabs)
      .Field("btnDevelop", &W::btnDevelop)
      .Field("btnCrew", &W::btnCrew)
      .Field("objDevelopMark", &W::objDevelopMark)
      .Field("objCrewMark", &W::objCrewMark)
      .Field("txtDevelop", &W::txtDevelop)
      .Field("txtCrew", &W::txtCrew)
      .Field("txtTitle", &W::txtTitle)
      .Field("objDevelopPanel", &W::objDevelopPanel)
      .Field("sgDevelopRole", &W::sgDevelopRole)
      .Field("developRoleAnim", &W::developRoleAnim)
      .Field("txtDevelopName", &W::txtDevelopName)
      .Field("objCrewPanel", &W::objCrewPanel)
      .Field("sgCrewLeft", &W::sgCrewLeft)
      .Field("crewLeftAnim", &W::crewLeftAnim)
      .Field("txtCrewLeftName", &W::txtCrewLeftName)
      .Field("sgCrewRight", &W::sgCrewRight)
      .Field("crewRightAnim", &W::crewRightAnim)
      .Field("txtCrewRightName", &W::txtCrewRightName)
      .Field("skillItem", &W::skillItem)
      .Field("rewardParent", &W::rewardParent)
      .Field("rewardItem", &W::rewardItem)
      .Field("txtLastTime", &W::txtLastTime)
      .Field("txtPrice", &W::txtPrice)
      .Field("txtOriginPrice", &W::txtOriginPrice)
      .Field("sgBannerUp", &W::sgBannerUp)
      .Field("sgBannerDown", &W::sgBannerDown)
      .Field("sgRibbon", &W::sgRibbon)
      .Field("btnBuy", &W::btnBuy)
      .Field("btnClose", &W::btnClose);
}

void UILimitGiftWindow::Awake() {
  UIWindow::Awake();
  if (btnDevelop) btnDevelop->onClick.Add(engine::Bind<&UILimitGiftWindow::OnClickDevelop>(this));
  if (btnCrew) btnCrew->onClick.Add(engine::Bind<&UILimitGiftWindow::OnClickCrew>(this));
  if (btnBuy) btnBuy->onClick.Add(engine::Bind<&UILimitGiftWindow::OnClickBuy>(this));
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UILimitGiftWindow::OnClickClose>(this));
  // This item is handed to FillTiles as the model for the reward tiles, so it stays hidden itself.
  if (rewardItem) rewardItem->GetObject().SetActive(false);
}

void UILimitGiftWindow::Start() {
  UIWindow::Start();
  const engine::Ref<UILimitGiftWindow> self(this);
  // Registered here rather than in Show, so reopening the window doesn't add the handler again. It
  // reads m_pops when the banner's event fires and so plays the tiles of the latest refresh.
  DynamicEffectManager::RegisterEvent(sgBannerUp.Get(), "moren", [self] {
    if (UILimitGiftWindow* window = self.Get()) gift_ui::PlayPops(window->m_pops);
  });
}

void UILimitGiftWindow::Show() {
  // Taken before the base show, as that call or the refresh below may end with the window gone.
  const engine::Ref<UILimitGiftWindow> self(this);
  UIWindow::Show();
  // Each opening starts on the develop tab; the value matters only while both gifts are on offer.
  m_tab = kDevelopTab;
  const DataCenterUser* user = records::User();
  const DataInfullDetail* newGift =
      user ? user->GetDataInfullDetail(PayIdOf(EInfullId::NewPlayerGift)) : nullptr;
  // Kept for the whole showing, so the per-frame countdown needs no record lookup. Without a
  // record it is 0, which puts the deadline far in the past.
  m_newGiftBuyDate = newGift ? newGift->buyDate : 0;
  // The crew figures and the skill come from fixed gift rows, not from the selected tab, so one
  // setup per window is enough.
  if (!m_init) {
    SetUpPanels();
    m_init = true;
  }
  RefreshShow();
  // RefreshShow hides the window when no gift can be shown; the opening animations must not start
  // on a window that is closing.
  if (!self || !IsVisible() || IsHideAnimationPlaying()) return;
  DynamicEffectManager::PlaySkeletonAnimationCallBack(sgRibbon.Get(), "caidai");
  gift_ui::PlayThenIdle(sgDevelopRole, developRoleAnim, "baoxiangdonghua");
  gift_ui::PlayThenLoop(sgBannerUp, "appear_up", "idle_up");
  gift_ui::PlayThenLoop(sgBannerDown, "appear_down", "idle_down");
}

// The develop gift's crew member appears twice, alone on the develop panel and on the left of the
// crew panel beside the crew gift's own. The skill is looked up on the right-hand member only.
void UILimitGiftWindow::SetUpPanels() {
  const int32_t developCrew = DevelopCrew();
  const auto develop = gift_ui::CrewRow(developCrew, "成长礼包的船员");
  gift_ui::ShowCrew(develop, sgDevelopRole, txtDevelopName);
  gift_ui::ShowCrew(develop, sgCrewLeft, txtCrewLeftName);
  const auto right = gift_ui::CrewRow(GiftCrew(), "船员礼包的船员");
  gift_ui::ShowCrew(right, sgCrewRight, txtCrewRightName);
  const int32_t skill = right ? BondSkill(*right) : 0;
  if (right && skill == 0) Log::Error("船员礼包：船员 " + std::to_string(right->roleId) + " 没有连携技");
  // Short-circuits from left to right: InitItem runs only with a skill and an item, and its false
  // result hides the item along with the other failures.
  const bool shown = skill != 0 && skillItem && skillItem->InitItem(skill);
  CrewUi::SetActive(skillItem, shown);
}

void UILimitGiftWindow::RefreshShow() {
  // On false the window is already hiding and m_giftId is 0, so the parts below would have no gift
  // to show.
  if (!RefreshConfig()) return;
  RefreshTop();
  RefreshRewards();
  RefreshTime();
}

// Asks the gift module afresh each time. With both gifts available the tab decides; with one, that
// gift is taken whatever m_tab says, so a crew tab left selected still gives the develop gift once
// the crew gift is gone.
bool UILimitGiftWindow::RefreshConfig() {
  const std::shared_ptr<GiftManager> gifts = FrameworkEntry::GetModule<GiftManager>();
  const bool develop = gifts->CanDevelopGift();
  const bool crew = gifts->CanCrewGift();
  if (!develop && !crew) {
    // Cleared before Hide, so Update and OnClickBuy do nothing while the window closes.
    m_giftId = 0;
    Hide();
    return false;
  }
  CrewUi::SetActive(objTabs, develop && crew);
  if (develop && crew) {
    RefreshButton();
    m_giftId = PayIdOf(m_tab == kDevelopTab ? EInfullId::LimitDevelopGift : EInfullId::LimitCrewGift);
  } else {
    m_giftId = PayIdOf(develop ? EInfullId::LimitDevelopGift : EInfullId::LimitCrewGift);
  }
  // An available gift without a config row has no prices or rewards to show, so it closes the
  // window too.
  if (!gift_ui::GiftRow(m_giftId, kWindow)) {
    m_giftId = 0;
    Hide();
    return false;
  }
  return true;
}

void UILimitGiftWindow::RefreshTop() {
  const bool develop = m_giftId == PayIdOf(EInfullId::LimitDevelopGift);
  CrewUi::SetText(txtTitle, develop ? kDevelopTitle : kCrewTitle);
  // The panels are switched before the figures are started, because the helper below skips a
  // figure that isn't active in the tree.
  CrewUi::SetActive(objDevelopPanel, develop);
  CrewUi::SetActive(objCrewPanel, !develop);
  const auto idle = [](const engine::Ref<engine::UiSkeleton>& figure, const engine::Ref<UIRoleAnim>& anim) {
    if (figure && figure->GetObject().IsActiveInTree() && anim) anim->ActivateAnim();
  };
  if (develop) {
    idle(sgDevelopRole, developRoleAnim);
  } else {
    idle(sgCrewLeft, crewLeftAnim);
    idle(sgCrewRight, crewRightAnim);
  }
  if (const auto gift = gift_ui::GiftRow(m_giftId, kWindow))
    gift_ui::ShowPrices(*gift, txtPrice, txtOriginPrice);
}

void UILimitGiftWindow::RefreshRewards() {
  const auto gift = gift_ui::GiftRow(m_giftId, kWindow);
  // A missing row passes an empty list rather than skipping the call. m_pops goes along so that
  // the banner's event has this refresh's animations to play.
  gift_ui::FillTiles(m_rewardItems, rewardItem, rewardParent.Get(),
                     gift ? gift_ui::Rewards(*gift) : std::vector<RewardEntry>{}, m_pops);
}

// The date is in seconds and the duration in minutes: a gift of 120 minutes ends 7200 seconds
// after the new player gift was bought. Both are widened to 64 bits before the arithmetic, so a
// large duration can't overflow.
int64_t UILimitGiftWindow::SecondsLeft() const {
  const ConfigTables* tables = ConfigTables::Current();
  const auto gift = tables ? tables->giftList.GetGift(m_giftId) : nullptr;
  return gift_ui::SecondsLeft(int64_t{m_newGiftBuyDate} + int64_t{gift ? Minutes(*gift) : 0} * 60);
}

void UILimitGiftWindow::RefreshTime() {
  CrewUi::SetText(txtLastTime, gift_ui::LeftText(SecondsLeft()));
}

void UILimitGiftWindow::Update() {
  UIWindow::Update();
  // While the hide animation runs the contents stay as they are; a refresh then could swap gifts
  // in a closing window.
  if (m_giftId == 0 || IsHideAnimationPlaying()) return;
  // At zero the whole choice is made again, so the other gift takes over if it is still available,
  // and otherwise the window closes.
  if (SecondsLeft() <= 0)
    RefreshShow();
  else
    RefreshTime();
}

// Called only while both tabs are visible, so the marks and colours may be out of date when the
// tabs are hidden.
void UILimitGiftWindow::RefreshButton() {
  const bool develop = m_tab == kDevelopTab;
  CrewUi::SetActive(objDevelopMark, develop);
  CrewUi::SetActive(objCrewMark, !develop);
  CrewUi::SetColor(txtDevelop, develop ? SELECTCOLOR : UNSELECTCOLOR);
  CrewUi::SetColor(txtCrew, develop ? UNSELECTCOLOR : SELECTCOLOR);
}

void UILimitGiftWindow::OnClickDevelop() {
  // The tab is set first because RefreshConfig reads it to choose the gift.
  m_tab = kDevelopTab;
  RefreshShow();
}

void UILimitGiftWindow::OnClickCrew() {
  m_tab = kCrewTab;
  RefreshShow();
}

void UILimitGiftWindow::OnClickBuy() {
  if (m_giftId == 0) return;
  const engine::Ref<UILimitGiftWindow> self(this);
  // The result may come after the window is gone, hence the reference. A failed payment leaves
  // everything as it was; a successful one refreshes if a limited gift is still to be shown, and
  // otherwise closes the window.
  PayManager::StartPay(m_giftId, [self](EPayResult result) {
    UILimitGiftWindow* window = self.Get();
    if (result != EPayResult::Success || !window) return;
    if (FrameworkEntry::GetModule<GiftManager>()->IsSowLimitGift())
      window->RefreshShow();
    else
      window->Hide();
  });
}

}  // namespace tv
