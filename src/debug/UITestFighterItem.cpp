/*
 * Holds one editable member id of a side and passes its buttons' clicks on to the window, which
 * keeps the row lists. Typing changes only roleId, which the window reads when the battle starts.
 * The window rewrites itemIndex after an insert or removal, so a click names the row's present
 * place.
 */
#include "debug/UITestFighterItem.h"

#include <charconv>

#include "debug/UITestFighterWindow.h"
#include "engine/core/Delegate.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UITestFighterItem::Fields() {
  using C = UITestFighterItem;
  return engine::FieldsOf<C>()
      .Field("inputId", &C::inputId)
      .Field("btnAdd", &C::btnAdd)
      .Field("btnDec", &C::btnDec);
}

void UITestFighterItem::Awake() {
  if (inputId) inputId->onValueChanged.Add(engine::Bind<&UITestFighterItem::OnInputChanged>(this));
  if (btnAdd) btnAdd->onClick.Add(engine::Bind<&UITestFighterItem::OnClickAddItem>(this));
  if (btnDec) btnDec->onClick.Add(engine::Bind<&UITestFighterItem::OnClickDecItem>(this));
  if (UI::instance) testFightWin = UI::instance->FindWindow<UITestFighterWindow>();
}

void UITestFighterItem::OnDestroy() {
  if (inputId) inputId->onValueChanged.Remove(engine::Bind<&UITestFighterItem::OnInputChanged>(this));
}

void UITestFighterItem::Init(int32_t id, bool left, int32_t index) {
  roleId = id;
  isLeft = left;
  itemIndex = index;
  if (inputId) inputId->SetText(std::to_string(id));
}

void UITestFighterItem::OnInputChanged(const std::string& text) {
  int32_t value = 0;
  // The whole text must be consumed: "12a" stops at the a, and a number too big for int32_t gives
  // an error, so both leave roleId alone.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size() && !text.empty()) roleId = value;
}

void UITestFighterItem::OnClickAddItem() {
  if (UITestFighterWindow* window = testFightWin.Get()) window->OnInsertItem(roleId, isLeft, itemIndex + 1);
}

void UITestFighterItem::OnClickDecItem() {
  if (UITestFighterWindow* window = testFightWin.Get()) window->OnRemoveItem(isLeft, itemIndex);
}

}  // namespace tv
