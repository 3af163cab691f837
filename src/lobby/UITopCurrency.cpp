/*
 * Binds the click once in Awake and passes it on to JumpManager; an object without a Button simply
 * gets no click handler.
 */
#include "lobby/UITopCurrency.h"

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "lobby/EShopGoods.h"
#include "lobby/JumpManager.h"

namespace tv {

void UITopCurrency::Awake() {
  if (engine::Button* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UITopCurrency::OnClickItem>(this));
}

void UITopCurrency::OnClickItem() {
  JumpManager::Jump_Shop(EShopGoods::crewBox);
}

}  // namespace tv
