/*
 * Presents one guide step at a time and turns the player's click into its completion. ShowWindow
 * clears the previous step, puts the hand on the target control or at its rest position, cuts the
 * mask's hole around the target and places the dialog relative to the hand. OnPointerClick uses
 * the target size measured there to accept or refuse the click, then hides the window and
 * completes the action. The action is held weakly, so each use locks it first and copes with it
 * being gone.
 */
#include "progression/UIBeginnerGuideWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "framework/Log.h"
#include "framework/ResLoader.h"
#include "progression/BeginnerAction.h"
#include "progression/UITargetAni.h"
#include "progression/UtilGuide.h"
#include "ui/UI.h"

namespace tv {
namespace {

constexpr const char* kHeadFolder = "Common/Texture/Role/";

// A null component is ignored, so callers can pass unset template fields directly.
void SetShown(const engine::Component* component, bool shown) {
  if (component) component->GetObject().SetActive(shown);
}

}  // namespace

engine::FieldList UIBeginnerGuideWindow::Fields() {
  return engine::FieldsOf<UIBeginnerGuideWindow>()
      .Extend(UIWindow::Fields())
      .Field("transImgBg", &UIBeginnerGuideWindow::transImgBg)
      .Field("transPanelDialog", &UIBeginnerGuideWindow::transPanelDialog)
      .Field("imgHead", &UIBeginnerGuideWindow::imgHead)
      .Field("txtDialogue", &UIBeginnerGuideWindow::txtDialogue)
      .Field("handPos", &UIBeginnerGuideWindow::handPos)
      .Field("transHandAni", &UIBeginnerGuideWindow::transHandAni)
      .Field("targetAni", &UIBeginnerGuideWindow::targetAni)
      .Field("transImgDialogBg", &UIBeginnerGuideWindow::transImgDialogBg)
      .Field("imgMask", &UIBeginnerGuideWindow::imgMask);
}

void UIBeginnerGuideWindow::Awake() {
  UIWindow::Awake();
  // The hole's centre and radius change per step; they must not reach other users of the material.
  if (engine::Image* mask = imgMask.Get())
    if (const std::shared_ptr<engine::Material>& shared = mask->GetMaterial())
      mask->SetMaterial(shared->Copy());
}

// An expired action or one without a config row counts as not forced, so clicks are not held to
// the target.
bool UIBeginnerGuideWindow::IsForced() const {
  const std::shared_ptr<GuideAction> action = m_action.lock();
  return action && action->m_config && action->m_config->force_click == 1;
}

void UIBeginnerGuideWindow::ShowWindow(std::shared_ptr<GuideAction> action, engine::Transform* control) {
  Show();
  m_action = action;
  m_clickTransform = control;
  m_clickRectWidth = 0.0f;
  m_clickRectHeight = 0.0f;
  // Everything optional is hidden first, because each branch below shows only what its own step
  // needs.
  SetShown(transPanelDialog.Get(), false);
  SetShown(transHandAni.Get(), false);
  SetShown(targetAni.Get(), false);
  SetShown(imgMask.Get(), false);
  const GuideAction::RowPtr row = action ? action->m_config : nullptr;

  if (control && transHandAni) {
    SetShown(imgMask.Get(), IsForced());
    SetShown(transHandAni.Get(), true);
    static const UtilGuide::ClickPath kNone;
    // Starts from the hand's present position and is handed to GetTarget along with the width and
    // height, which the mask and the click test use afterwards.
    engine::Vector3 world = transHandAni->Position();
    UtilGuide::GetTarget(row && row->click ? *row->click : kNone, *control, transImgBg.Get(),
                         m_clickRectWidth, m_clickRectHeight, world);
    transHandAni->SetPosition({world.x, world.y, transHandAni->Position().z});
    if (engine::Image* mask = imgMask.Get()) {
      if (const std::shared_ptr<engine::Material>& material = mask->GetMaterial()) {
        // Read after the hand was moved, so the hole is centred on the target and not on the
        // previous step's position.
        const engine::Vector3 centre = transHandAni->LocalPosition();
        material->SetVector("_Center", {centre.x, centre.y, 0, 0});
        // Half the diagonal makes a circle that encloses the whole target rectangle: 60 by 80 has
        // a diagonal of 100, giving a radius of 50 plus the margin.
        material->SetFloat(
            "_Radius",
            std::sqrt(m_clickRectWidth * m_clickRectWidth + m_clickRectHeight * m_clickRectHeight) * 0.5f +
                kMaskMargin);
      }
    }
  } else if (row && !row->note.empty() && transHandAni && handPos) {
    SetShown(transHandAni.Get(), true);
    const engine::Vector3 rest = handPos->Position();
    transHandAni->SetPosition({rest.x, rest.y, transHandAni->Position().z});
  }

  if (!row || row->note.empty()) return;
  SetShown(transPanelDialog.Get(), true);
  // Comes after the hand is positioned, since the dialog is placed relative to it.
  PlaceDialog(control != nullptr, row->note_pos);
  if (txtDialogue) txtDialogue->SetText(row->note);
  ShowHead(row->model_name);
}

// Positions 1 to 4 put the dialog above, right of, below and left of the hand. The shift is half
// the box plus an offset, so with a box 200 high position 1 adds 100 and the offset to y. An
// unknown position is logged and leaves the dialog on the hand, before clamping.
void UIBeginnerGuideWindow::PlaceDialog(bool hasControl, int32_t notePos) {
  engine::RectTransform* dialog = transPanelDialog.Get();
  if (!dialog) return;
  if (!hasControl || notePos == 0 || !transHandAni) {
    dialog->SetAnchoredPosition({0, 0});
    return;
  }
  const engine::Rect box = transImgDialogBg ? transImgDialogBg->GetRect() : engine::Rect{};
  const engine::Vector3 hand = transHandAni->LocalPosition();
  engine::Vector3 place = hand;
  switch (notePos) {
    case 1:
      place.y += box.height * 0.5f + kDialogOffset;
      break;
    case 2:
      place.x += box.width * 0.5f + kDialogOffset;
      break;
    case 3:
      place.y -= box.height * 0.5f + kDialogOffset;
      break;
    case 4:
      place.x -= box.width * 0.5f + kDialogOffset;
      break;
    default:
      Log::Error("语句显示位置配置异常");
      break;
  }
  const float screenWidth = UI::instance ? UI::instance->screenWidth : 0.0f;
  const float screenHeight = UI::instance ? UI::instance->screenHeight : 0.0f;
  // The limit is half the space left over: a 1000 wide screen and a 400 wide box allow x from -300
  // to 300. A box larger than the screen gives 0, which centres it and keeps the lower clamp bound
  // from exceeding the upper.
  const float limitX = std::max(0.0f, (screenWidth - box.width) * 0.5f);
  const float limitY = std::max(0.0f, (screenHeight - box.height) * 0.5f);
  place.x = std::clamp(place.x, -limitX, limitX);
  place.y = std::clamp(place.y, -limitY, limitY);
  dialog->SetLocalPosition({place.x, place.y, hand.z});
}

void UIBeginnerGuideWindow::ShowHead(const std::string& modelName) {
  engine::RawImage* head = imgHead.Get();
  if (!head) return;
  // Hidden before loading, so an empty name or a missing texture leaves no head from the previous
  // step.
  head->GetObject().SetActive(false);
  if (modelName.empty()) return;
  const std::string path = kHeadFolder + modelName;
  std::shared_ptr<engine::Texture> texture = ResLoader::LoadTexture(path);
  if (!texture) {
    Log::Error("头像资源未找到，path=" + path);
    return;
  }
  head->SetTexture(std::move(texture));
  head->FitNativeSize();
  head->GetObject().SetActive(true);
}

// Only the background is hidden; the action and the target are kept, so OnResume can carry on with
// the same step.
void UIBeginnerGuideWindow::OnPause() {
  SetShown(transImgBg.Get(), false);
}

void UIBeginnerGuideWindow::OnResume() {
  SetShown(transImgBg.Get(), true);
}

void UIBeginnerGuideWindow::OnPointerClick(engine::PointerEvent& event) {
  // The click passed on below runs other code that may destroy this window, so this reference is
  // tested before members are used again.
  const engine::Ref<UIBeginnerGuideWindow> self(this);
  engine::Transform* control = m_clickTransform.Get();
  if (control && IsForced()) {
    // In a forced step a click off the target plays the ring at the hand and returns, leaving the
    // step open. A missing background or hand counts as off target.
    if (!transImgBg || !transHandAni ||
        !UtilGuide::IsOnTarget(*transImgBg, *transHandAni, m_clickRectWidth, m_clickRectHeight,
                               event.position)) {
      if (UITargetAni* ring = targetAni.Get()) {
        ring->GetObject().SetActive(true);
        if (transHandAni) ring->PlayAni(transHandAni->Position());
      }
      return;
    }
    // The control's handler gets a copy, so whatever it does to the event does not reach the
    // caller's.
    engine::PointerEvent click = event;
    engine::EventSystem::Execute<engine::PointerClickHandler>(&control->GetObject(), click);
  } else if (control) {
    UtilGuide::PassClickUnder(GetRuntime(), event);
  }
  if (!self) return;
  const std::shared_ptr<GuideAction> action = m_action.lock();
  // The action is locked before hiding and completed after it. If Complete opens the next step in
  // this same window, hiding afterwards would close that step.
  Hide();
  if (action) action->Complete();
}

}  // namespace tv
