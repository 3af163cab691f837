/*
 * Shows the possible login ways as rows, highlights the one in use and starts a switch when
 * another is tapped. ShowLoginChangePanel must run before the panel is used, since it takes the
 * snapshot of the login type that the row handlers compare against. A Facebook or Google tap then
 * signs out through ThirdSDK and binds through LoginManager, while a guest tap only signs out. The
 * handlers do not redraw the rows; that happens on the next ShowLoginChangePanel.
 */
#include "platform/UILoginPanel.h"

#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "framework/Util.h"
#include "platform/ProfileScreenSupport.h"
#include "platform/ThirdSDK.h"
#include "platform/UIUserDetailWindow.h"
#include "ui/UI.h"

namespace tv {
namespace {

// Colours are written with or without a leading "#".
engine::Color ColorOf(std::string_view hex) {
  // "#4B548F" is passed on as "4B548F", and "4B548F" goes through unchanged. The empty test comes
  // first because front() on an empty view is undefined.
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  return Util::HexToColor(hex);
}

void SetRow(engine::Image* background, engine::Text* label, const std::string& sprite,
            const std::string& color) {
  profile_screen::SetCommonSprite(background, sprite, false, ESpriteAtlasType::Common_Grid);
  if (label) label->SetColor(ColorOf(color));
}

}  // namespace

engine::FieldList UILoginPanel::Fields() {
  return engine::FieldsOf<UILoginPanel>()
      .Field("imgFBBg", &UILoginPanel::imgFBBg)
      .Field("imgGoogleBg", &UILoginPanel::imgGoogleBg)
      .Field("imgGuestBg", &UILoginPanel::imgGuestBg)
      .Field("imgLoginMark", &UILoginPanel::imgLoginMark)
      .Field("txtFB", &UILoginPanel::txtFB)
      .Field("txtGoogle", &UILoginPanel::txtGoogle)
      .Field("txtGuest", &UILoginPanel::txtGuest)
      .Field("btnFB", &UILoginPanel::btnFB)
      .Field("btnGoogle", &UILoginPanel::btnGoogle)
      .Field("btnGuest", &UILoginPanel::btnGuest)
      .Field("btnClose", &UILoginPanel::btnClose)
      .Field("chooseBgName", &UILoginPanel::chooseBgName)
      .Field("unChooseBgName", &UILoginPanel::unChooseBgName)
      .Field("chooseTxtColor", &UILoginPanel::chooseTxtColor)
      .Field("unChooseTxtColor", &UILoginPanel::unChooseTxtColor)
      .Field("arrLoginMarkPos", &UILoginPanel::arrLoginMarkPos);
}

void UILoginPanel::Awake() {
  if (engine::Button* button = btnFB.Get())
    button->onClick.Add(engine::Bind<&UILoginPanel::OnClickFBLogin>(this));
  if (engine::Button* button = btnGoogle.Get())
    button->onClick.Add(engine::Bind<&UILoginPanel::OnClickGoogleLogin>(this));
  if (engine::Button* button = btnGuest.Get())
    button->onClick.Add(engine::Bind<&UILoginPanel::OnClickGuestLogin>(this));
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UILoginPanel::OnClickClose>(this));
}

void UILoginPanel::ShowLoginChangePanel() {
  winUser = engine::Ref<UIUserDetailWindow>(UI::instance ? UI::instance->FindWindow<UIUserDetailWindow>()
                                                         : nullptr);
  // A snapshot that stays fixed until the panel is shown again, even if the login type changes in
  // the meantime.
  curLoginType = LoginManager::CurrentLoginType();

  // All three rows go back to the unchosen look first, captions included, so a row highlighted on
  // an earlier show does not stay highlighted after the login way has changed.
  SetRow(imgFBBg.Get(), txtFB.Get(), unChooseBgName, unChooseTxtColor);
  SetRow(imgGoogleBg.Get(), txtGoogle.Get(), unChooseBgName, unChooseTxtColor);
  SetRow(imgGuestBg.Get(), txtGuest.Get(), unChooseBgName, unChooseTxtColor);
  if (engine::Text* label = txtFB.Get()) label->SetText(kUseFacebook);
  if (engine::Text* label = txtGoogle.Get()) label->SetText(kUseGoogle);
  if (engine::Text* label = txtGuest.Get()) label->SetText(kGuest);

  switch (curLoginType) {
    case ELoginType::Facebook:
      Choose(imgFBBg.Get(), txtFB.Get(), 0);
      if (engine::Text* label = txtFB.Get()) label->SetText(kViaFacebook);
      break;
    case ELoginType::Google:
      Choose(imgGoogleBg.Get(), txtGoogle.Get(), 1);
      if (engine::Text* label = txtGoogle.Get()) label->SetText(kViaGoogle);
      break;
    case ELoginType::Guest:
      // The guest row has a single caption, so unlike the other two its text is not swapped when
      // it is the current one.
      Choose(imgGuestBg.Get(), txtGuest.Get(), 2);
      break;
    // For any other login type no row is highlighted, and the mark stays at the height it had
    // before.
    default:
      break;
  }
  GetObject().SetActive(true);
}

void UILoginPanel::Choose(engine::Image* background, engine::Text* label, size_t markIndex) {
  SetRow(background, label, chooseBgName, chooseTxtColor);
  engine::RectTransform* mark = imgLoginMark.Get();
  // With too few positions in the template, the row still gets its chosen look and only the mark
  // stays put.
  if (!mark || markIndex >= arrLoginMarkPos.size()) return;
  const engine::Vector3 position = mark->LocalPosition();
  // Only the height changes. With the default positions, Google's index 1 puts the mark at y 99
  // and keeps its x and z.
  mark->SetLocalPosition({position.x, arrLoginMarkPos[markIndex], position.z});
}

void UILoginPanel::OnClickClose() {
  GetObject().SetActive(false);
}

void UILoginPanel::OnClickFBLogin() {
  // Tapping the way already in use does nothing, so it cannot sign the player out.
  if (curLoginType == ELoginType::Facebook || !ThirdSDK::instance) return;
  // Read afresh rather than taken from curLoginType, and before the sign-out, which could change
  // the current type; BindFacebook needs the type that held until now.
  const ELoginType before = LoginManager::CurrentLoginType();
  ThirdSDK::instance->FBLoginOut(false);
  FrameworkEntry::GetModule<LoginManager>()->BindFacebook(before);
}

void UILoginPanel::OnClickGoogleLogin() {
  if (curLoginType == ELoginType::Google || !ThirdSDK::instance) return;
  // The same order as for Facebook: the type is read first, then the sign-out, then the bind that
  // receives it.
  const ELoginType before = LoginManager::CurrentLoginType();
  ThirdSDK::instance->GoogleLoginOut(false);
  FrameworkEntry::GetModule<LoginManager>()->BindGoogle(before);
}

void UILoginPanel::OnClickGuestLogin() {
  if (!ThirdSDK::instance) return;
  // At most one of the two tests can hold. When the snapshot is already guest neither does, and
  // the tap has no effect.
  if (curLoginType == ELoginType::Facebook) ThirdSDK::instance->FBLoginOut(true);
  if (curLoginType == ELoginType::Google) ThirdSDK::instance->GoogleLoginOut(true);
}

}  // namespace tv
