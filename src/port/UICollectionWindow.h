#pragma once
// The museum's antique collection screen: one tab per collection kind, in the order the kinds first
// appear in the collection table (built on the first show and kept for the run), and one cell per
// antique of the selected kind, in table order. While shown it redraws on every collection change. The
// building menu opens it by class.
//
// Template fields (besides UIWindow's): uiCollectType (the tab template), uiCollectionItem (the cell
// template), typeContent, collectionContent, btnClose, btnShop (paths).
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "port/UICollectionItem.h"
#include "port/UICollectionType.h"
#include "ui/UIWindow.h"

namespace tv {

class UICollectionWindow : public UIWindow {
 public:
  TV_CLASS(UICollectionWindow, UIWindow);
  static engine::FieldList Fields();

  void ShowWindow() { Show(); }
  // The tabs and the first kind on the first show; then a redraw and the change subscription.
  void Show() override;
  // Drops the change subscription, then hides.
  void Hide() override;
  void OnSelectType(int32_t kind);
  // One cell per antique of the current kind; the cells beyond are hidden.
  void InitItems();
  // Every cell redrawn, every tab's red dot.
  void RefreshShow();
  // Every cell's and every tab's marks only.
  void RefreshRedPoint();
  void OnClickClose() { Hide(); }
  void OnClickShop();

  engine::Ref<UICollectionType> uiCollectType;
  engine::Ref<UICollectionItem> uiCollectionItem;
  engine::Ref<engine::Transform> typeContent;
  engine::Ref<engine::Transform> collectionContent;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnShop;

  bool m_bFirst = true;
  std::vector<engine::Ref<UICollectionType>> collectionTypes;
  std::vector<engine::Ref<UICollectionItem>> collectionItems;
  int32_t m_iCurrentType = 0;

 protected:
  void Awake() override;

 private:
  void InitTypes();
  void OnCollectionInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
};

}  // namespace tv
