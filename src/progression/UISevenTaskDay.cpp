/*
 * Shows one day tab and passes its tap on to the window. Init ties the tab to a window and a row;
 * RefreshShow then reads the account's day, the selected tab and the badge state through that
 * window. The tab keeps neither its lock nor its selection, so it must be refreshed whenever one
 * of them changes.
 */
#include "progression/UISevenTaskDay.h"

#include <utility>

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "progression/UISevenTaskWindow.h"

namespace tv {

engine::FieldList UISevenTaskDay::Fields() {
  using C = UISevenTaskDay;
  return engine::FieldsOf<C>()
      .Field("txtTitle", &C::txtTitle)
      .Field("imgLock", &C::imgLock)
      .Field("imgRed", &C::imgRed);
}

void UISevenTaskDay::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UISevenTaskDay::OnClickItem>(this));
}

void UISevenTaskDay::Init(UISevenTaskWindow* window, std::shared_ptr<const ConfigSevenTaskFinal> config) {
  m_window = engine::Ref<UISevenTaskWindow>(window);
  m_config = std::move(config);
  GetObject().SetName("day_" + std::to_string(Day()));
}

bool UISevenTaskDay::IsUnlocked() const {
  const UISevenTaskWindow* window = m_window.Get();
  // On life day 3 the tabs of days 1 to 3 are open and day 4 is locked. A tab without a window or
  // a row counts as locked.
  return window && m_config && window->LifeDay() >= m_config->day;
}

void UISevenTaskDay::RefreshShow() {
  UISevenTaskWindow* window = m_window.Get();
  if (!m_config || !window) return;
  CrewUi::SetText(txtTitle, SevenDayScreens::DayName(m_config->day));
  const bool unlocked = IsUnlocked();
  CrewUi::SetActive(imgLock, !unlocked);
  const bool selected = window->m_selectDay.Get() == this;
  // The lock wins over the selection: a locked tab keeps the locked colour even if it is the
  // selected one.
  if (engine::Text* title = txtTitle.Get())
    title->SetColor(!unlocked ? unactivateColor : selected ? selectColor : activateColor);
  const SevenTaskManager* manager = window->Manager();
  CrewUi::SetActive(imgRed, manager && manager->DayHaveRed(m_config->day));
}

void UISevenTaskDay::OnClickItem() {
  UISevenTaskWindow* window = m_window.Get();
  if (!window || !m_config) return;
  if (!IsUnlocked()) return SevenDayScreens::Toast(kLockedNote);
  window->SelectDay(*this);
}

}  // namespace tv
