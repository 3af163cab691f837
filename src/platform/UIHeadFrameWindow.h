#pragma once
// Chooses the captain's head picture and head frame. Two tabs: the frame list (one cell per owned head
// frame, item type 13, rebuilt on every show with the cells reused and spares hidden) and the head list
// (one cell per selectable head of DataCenterUser::GetHeads, built on the first show only, so heads
// gained later are missing until the next run). Tapping a cell chooses it, marks that cell only and
// shows the choice in the preview; confirm writes frame then head to the profile and hides; cancel hides.
//
// Template fields, paths:
//   UIHeadFrameWindow (besides UIWindow's): uIHeadFrameListPanel, uIHeadListPanel, uiHeadPanel,
//     imgHeadSelect, imgHeadFrameSelect, txtHeadFrame, txtHead, btnHeadTab, btnHeadFrameTab, btnConfirm,
//     btnCancel.
//   UIHeadFrameListPanel: headFrameContent, uiHeadFrameItem (the cell template, kept inactive).
//   UIHeadFrameItem: uiPropIcon, panelSelect, button.
//   UIHeadListPanel: uiHeadItem (the cell template), headContent.
//   UIHeadItem: imgHead, panelSelect, button.
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIHeadPanel.h"
#include "ui/UIPropIcon.h"
#include "ui/UIWindow.h"

namespace tv {

class DataProp;
class UIHeadFrameListPanel;
class UIHeadFrameWindow;
class UIHeadListPanel;

// One owned head frame.
class UIHeadFrameItem : public engine::Behaviour {
 public:
  TV_CLASS(UIHeadFrameItem, engine::Behaviour);
  static engine::FieldList Fields();

  void RefreshShow(const DataProp& data, UIHeadFrameListPanel& panel);
  void SetSelected(bool selected);
  void OnClick();
  int32_t PropId() const { return m_iPropId; }

  engine::Ref<UIPropIcon> uiPropIcon;
  engine::Ref<engine::Object> panelSelect;
  engine::Ref<engine::Button> button;
  // The frame's item id (the inventory entry may move when the inventory grows).
  int32_t m_iPropId = 0;
  engine::Ref<UIHeadFrameListPanel> uIHeadFrameListPanel;

 protected:
  void Awake() override;
};

class UIHeadFrameListPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIHeadFrameListPanel, engine::Behaviour);
  static engine::FieldList Fields();

  // Takes the chosen frame and shows one cell per owned head frame.
  void RefreshShow(int32_t headFrameId);
  void Select(int32_t headFrameId);

  engine::Ref<engine::Transform> headFrameContent;
  engine::Ref<UIHeadFrameItem> uiHeadFrameItem;
  int32_t m_iHeadFrameId = 0;
  std::vector<engine::Ref<UIHeadFrameItem>> m_listItems;
  engine::Ref<UIHeadFrameWindow> headFrameWindow;
};

// One selectable head.
class UIHeadItem : public engine::Behaviour {
 public:
  TV_CLASS(UIHeadItem, engine::Behaviour);
  static engine::FieldList Fields();

  void RefreshShow(int32_t headId, UIHeadListPanel& panel);
  void SetSelected(bool selected);
  void OnClick();

  engine::Ref<engine::Image> imgHead;
  engine::Ref<engine::Object> panelSelect;
  engine::Ref<engine::Button> button;
  int32_t m_iHeadId = 0;
  engine::Ref<UIHeadListPanel> m_headListPanel;

 protected:
  void Awake() override;
};

class UIHeadListPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIHeadListPanel, engine::Behaviour);
  static engine::FieldList Fields();

  // One cell per head of the list, once.
  void Init(UIHeadFrameWindow& window);
  // Takes the chosen head and marks its cell.
  void RefreshShow(int32_t headId);
  void Select(int32_t headId);

  engine::Ref<UIHeadItem> uiHeadItem;
  engine::Ref<engine::Transform> headContent;
  int32_t m_iHeadId = 0;
  engine::Ref<UIHeadFrameWindow> m_HeadFrameWindow;
  std::vector<engine::Ref<UIHeadItem>> m_listItems;
};

class UIHeadFrameWindow : public UIWindow {
 public:
  TV_CLASS(UIHeadFrameWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* SELECTCOLOR = "6D2D0D";
  static constexpr const char* UNSELECTCOLOR = "3B1A0C";

  void Show() override;
  void OnClickHeadFrameTab() { SelectTab(true); }
  void OnClickHeadTab() { SelectTab(false); }
  void OnClickConfirm();
  void OnClickCancel() { Hide(); }
  // The preview shows the chosen frame and head.
  void RefreshPreview();

  engine::Ref<UIHeadFrameListPanel> uIHeadFrameListPanel;
  engine::Ref<UIHeadListPanel> uIHeadListPanel;
  engine::Ref<UIHeadPanel> uiHeadPanel;
  engine::Ref<engine::Object> imgHeadSelect;
  engine::Ref<engine::Object> imgHeadFrameSelect;
  engine::Ref<engine::Text> txtHeadFrame;
  engine::Ref<engine::Text> txtHead;
  engine::Ref<engine::Button> btnHeadTab;
  engine::Ref<engine::Button> btnHeadFrameTab;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> btnCancel;
  bool m_bFirstInit = true;

 protected:
  void Awake() override;

 private:
  void SelectTab(bool frames);
};

}  // namespace tv
