#pragma once
// The shop: one vertical scroll list of its pages (crew boxes, limited packs, diamond packs, in
// EShopGoods order), opened on one of them by the shop jump. The pages are built on the first show and
// kept for the run; while shown, every item count change, verified purchase and free-box claim refreshes
// them all.
//
// Template fields (besides UIWindow's): scroll, content, shopPanels (the pages in EShopGoods order),
// btnBack (paths).
#include <any>
#include <memory>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "lobby/EShopGoods.h"
#include "progression/UIShopPanel.h"
#include "ui/UIWindow.h"

namespace tv {

class UIShopWindow : public UIWindow {
 public:
  TV_CLASS(UIShopWindow, UIWindow);
  static engine::FieldList Fields();

  // Shows the shop on that page.
  void ShowWindow(EShopGoods goods);
  // Follows the shop's changes, starts at the top, builds the pages on the first show, refreshes them.
  void Show() override;
  // Hides, then drops the subscriptions.
  void Hide() override;
  // Scrolls at once so the page of that index is at the top of the view.
  void Jump(EShopGoods goods);
  void RefreshShow();
  void OnShowEffectObject() override;
  void OnHideEffectObject() override;
  void OnClickBack() { Hide(); }

  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::RectTransform> content;
  std::vector<engine::Ref<UIShopPanel>> shopPanels;
  engine::Ref<engine::Button> btnBack;
  bool m_bFirst = true;

 protected:
  void Awake() override;
  // The pages' per-frame work.
  void Update() override;

 private:
  void OnShopChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
};

}  // namespace tv
