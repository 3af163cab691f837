/*
 * Plays a story's rows on screen: the operations change a part of the window and answer how many
 * seconds to wait, while routines, tweens and the parts' own animations carry the change on. Taps
 * run the other way, from the buttons to the StoryManager, which is told to go on, jump or end. A
 * row's end schedules the dialogue hide by name, and the next line cancels it by that name. The
 * story closes behind a black mask, and the manager's callback comes last, after the window is
 * hidden. Template references are tested before use, so an absent part is skipped.
 */
#include "adventure/UIStoryWindow.h"

#include <algorithm>
#include <utility>

#include "adventure/StoryManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "framework/EnumText.h"
#include "framework/FrameworkEntry.h"
#include "framework/ResLoader.h"

namespace tv {
namespace {

// The key of the delayed hide: scheduling and cancelling must use the same string, or an old hide
// would close a new line.
constexpr std::string_view kHideDialogue = "HideDialogue";

// The callers use the result without a test, so the module has to exist whenever the window is
// shown or tapped.
std::shared_ptr<StoryManager> Player() {
  return FrameworkEntry::GetModule<StoryManager>();
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}

// The name of the extra animation a line selects: the member's name, or the number for another value.
std::string DialogAnimName(int32_t number) {
  // The first member with the number wins, so of two names sharing a value the earlier one is
  // used.
  for (const auto& member : EnumNames<EDialogAnim>::members)
    if (static_cast<int32_t>(member.value) == number) return std::string(member.name);
  return std::to_string(number);
}

}  // namespace

// ---------------------------------------------------------------- UIOptionBtnItem

engine::FieldList UIOptionBtnItem::Fields() {
  using I = UIOptionBtnItem;
  return engine::FieldsOf<I>().Field("txtOption", &I::txtOption);
}

void UIOptionBtnItem::Awake() {
  // Looked up on the choice's own object, not through a template field; without a Button there the
  // choice takes no taps.
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIOptionBtnItem::OnClickOption>(this));
}

// jumpId is whatever ShowOption last stored. It is handed over before SetContinue, so the story
// already knows its next id when it goes on.
void UIOptionBtnItem::OnClickOption() {
  const std::shared_ptr<StoryManager> player = Player();
  player->SetNextStory(jumpId);
  player->SetContinue();
}

// ---------------------------------------------------------------- UIStoryWindow

engine::FieldList UIStoryWindow::Fields() {
  using W = UIStoryWindow;
  // The strings are the template's keys and must match it letter for letter, "objRghitName"
  // included. leftRoleItem and rightRoleItem are not listed because ShowRole fills them at run
  // time.
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("objBg", &W::objBg)
      .Field("imgBg", &W::imgBg)
      .Field("objLeftName", &W::objLeftName)
      .Field("objRghitName", &W::objRghitName)
      .Field("txtLeftName", &W::txtLeftName)
      .Field("txtRightName", &W::txtRightName)
      .Field("objDialogue", &W::objDialogue)
      .Field("txtDialogue", &W::txtDialogue)
      .Field("transLeftRole", &W::transLeftRole)
      .Field("transRightRole", &W::transRightRole)
      .Field("objOption", &W::objOption)
      .Field("listOption", &W::listOption)
      .Field("objVideo", &W::objVideo)
      .Field("videoPlayer", &W::videoPlayer)
      .Field("roleManager", &W::roleManager)
      .Field("effectManager", &W::effectManager)
      .Field("objItem", &W::objItem)
      .Field("imgItem", &W::imgItem)
      .Field("btnSkip", &W::btnSkip)
      .Field("dialogueItem", &W::dialogueItem)
      .Field("dialogueBoxAnit", &W::dialogueBoxAnit);
}

void UIStoryWindow::Awake() {
  UIWindow::Awake();
  // An item waits for a tap while the dialogue box may still be hidden, so its layer takes the tap too.
  for (const engine::Ref<engine::Object>* tapArea : {&objDialogue, &objItem})
    if (engine::Object* area = tapArea->Get())
      if (auto* button = area->GetComponent<engine::Button>())
        button->onClick.Add(engine::Bind<&UIStoryWindow::OnClickDialogue>(this));
  if (engine::Button* skip = btnSkip.Get())
    skip->onClick.Add(engine::Bind<&UIStoryWindow::OnClickSkip>(this));
}

void UIStoryWindow::Show() {
  UIWindow::Show();
  // Has to come before the skip button is set: HideParts switches that button off, and the next
  // line turns it on again only for a story that can be skipped.
  HideParts();
  if (engine::Button* skip = btnSkip.Get()) skip->GetObject().SetActive(Player()->IsCanSkip());
  if (UIStoryEffectManager* effects = effectManager.Get()) effects->ResetAllEffect();
}

// Leaves the video layer, the item picture and the portraits alone; CloseRoutine ends those with
// separate calls.
void UIStoryWindow::HideParts() {
  SetActive(objBg, false);
  SetActive(objDialogue, false);
  SetActive(objOption, false);
  if (engine::Button* skip = btnSkip.Get()) skip->GetObject().SetActive(false);
  SetActive(objLeftName, false);
  SetActive(objRghitName, false);
}

// ---------------------------------------------------------------- video and item

double UIStoryWindow::PlayVideo(const std::string& videoName) {
  std::shared_ptr<engine::VideoClip> clip = ResLoader::LoadVideoClip("Story/Video/" + videoName + ".mp4");
  // The layer comes on even when the clip is missing. It stays on until EndPlayVideo, which the
  // window itself calls only while closing.
  SetActive(objVideo, true);
  engine::VideoPlayer* player = videoPlayer.Get();
  if (!player || !clip) return 0;
  player->SetClip(clip);
  player->Play();
  return player->Length();
}

void UIStoryWindow::EndPlayVideo() {
  SetActive(objVideo, false);
  if (engine::VideoPlayer* player = videoPlayer.Get()) {
    player->Stop();
    player->Clear();
  }
}

double UIStoryWindow::ShowItem(const std::string& itemName) {
  // The picture is changed before the layer is shown, so the previous item is not seen first.
  if (engine::RawImage* image = imgItem.Get())
    image->SetTexture(ResLoader::LoadTexture("Story/Item/" + itemName + ".png"));
  SetActive(objItem, true);
  return 0.5;
}

void UIStoryWindow::HideItem() {
  SetActive(objItem, false);
}

// ---------------------------------------------------------------- background

double UIStoryWindow::ShowScene(const std::string& sceneName, EStoryScenePos pos) {
  StartRoutine(SceneRoutine(sceneName, pos));
  return kSceneTime;
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine UIStoryWindow::SceneRoutine(std::string sceneName, EStoryScenePos pos) {
  if (UIStoryEffectManager* effects = effectManager.Get()) effects->PlayEffect(EStoryEffect::BlackMaskOn);
  // Gives the mask half a second to cover the screen, so the change of picture is not seen.
  co_await engine::WaitSeconds{0.5};
  if (engine::RawImage* image = imgBg.Get()) {
    // The name is used as given: unlike the item and video paths, no extension is added here.
    image->SetTexture(ResLoader::LoadTexture("Story/Bg/" + sceneName));
    image->FitNativeSize();
    engine::Transform& transform = image->GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    switch (pos) {
      case EStoryScenePos::Middle:
        position = {0, 0, position.z};
        break;
      // The picture moves against the named side: for Right it goes to x = -1080, which brings its
      // right part into view. y returns to 0 and z is kept.
      case EStoryScenePos::Right:
        position = {-kScenePosOffset, 0, position.z};
        break;
      case EStoryScenePos::Left:
        position = {kScenePosOffset, 0, position.z};
        break;
    }
    transform.SetLocalPosition(position);
  }
  SetActive(objBg, true);
  // Holds the new picture under the mask a little longer before the fade back.
  co_await engine::WaitSeconds{0.2};
  if (UIStoryEffectManager* effects = effectManager.Get()) effects->PlayEffect(EStoryEffect::BlackMaskOff);
  co_await engine::WaitSeconds{0.5};
}

double UIStoryWindow::PlayCameraAnim(const std::vector<EStoryScenePos>& listDirector,
                                     const std::vector<float>& listTime) {
  double total = 0;
  engine::RawImage* image = imgBg.Get();
  // A position without a time, or a time without a position, is ignored: three positions with two
  // times make two steps.
  const size_t steps = std::min(listDirector.size(), listTime.size());
  // Without a picture the seconds are still added up, so the story keeps its pace.
  if (!image) {
    for (size_t i = 0; i < steps; ++i) total += listTime[i];
    return total;
  }
  engine::Transform& transform = image->GetTransform();
  const float x0 = transform.LocalPosition().x;
  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  for (size_t i = 0; i < steps; ++i) {
    const float seconds = listTime[i];
    const float offset = CAMERA_SPEED * seconds;
    // Targets count from x0, not from the previous step. With x0 = 0, Left for 1 s and then Right
    // for 0.5 s go to 540 and then to -270.
    const float target = listDirector[i] == EStoryScenePos::Left ? x0 + offset : x0 - offset;
    sequence.Append(engine::TransformTween::LocalMoveX(transform, target, seconds));
    total += seconds;
  }
  return total;
}

double UIStoryWindow::PlayEffect(EStoryEffect effect) {
  UIStoryEffectManager* effects = effectManager.Get();
  return effects ? effects->PlayEffect(effect) : UIStoryEffectManager::kDefaultTime;
}

// ---------------------------------------------------------------- speakers

double UIStoryWindow::ShowRole(EStoryScenePos side, int32_t roleId, const std::string& name) {
  // Two places exist, so a side other than Left, Middle included, uses the right one.
  const bool isLeft = side == EStoryScenePos::Left;
  engine::Transform* anchor = (isLeft ? transLeftRole : transRightRole).Get();
  engine::Ref<UIStoryRoleItem>& current = isLeft ? leftRoleItem : rightRoleItem;
  UIStoryRoleManager* pool = roleManager.Get();
  UIStoryRoleItem* item = current.Get();
  // Another role's portrait goes back to the pool before a new one is asked for; the same role
  // skips both steps and keeps its portrait.
  if (item && item->roleId != roleId) {
    if (pool) pool->RecycleRoleItem(item);
    item = nullptr;
  }
  if (!item && pool) item = pool->GetRoleItem(roleId);
  // Stored even when null, so the side never goes on pointing at a portrait already given back.
  current = engine::Ref<UIStoryRoleItem>(item);
  if (item) {
    engine::Transform& transform = item->GetTransform();
    // A pooled portrait may come from the other side, so it is put under this side's anchor and
    // its local position, rotation and scale are reset.
    if (anchor) transform.SetParent(anchor, engine::KeepWorld::No);
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalEulerAngles({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    item->GetObject().SetActive(true);
    item->ShowRole();
  }
  SetActive(isLeft ? objLeftName : objRghitName, true);
  if (engine::Text* text = (isLeft ? txtLeftName : txtRightName).Get()) text->SetText(name);
  return 1;
}

// The portraits are only faded, not given back: leftRoleItem and rightRoleItem stay set, so
// ShowRole can reuse them for the same id.
void UIStoryWindow::HideRole() {
  if (UIStoryRoleItem* left = leftRoleItem.Get()) left->HideRole();
  if (UIStoryRoleItem* right = rightRoleItem.Get()) right->HideRole();
  SetActive(objLeftName, false);
  SetActive(objRghitName, false);
}

// ---------------------------------------------------------------- dialogue and choices

double UIStoryWindow::PlayDialogue(const std::string& text, const std::vector<int32_t>& txtAnim) {
  // The previous row's hide may still be pending; left alone, it would close the box and empty the
  // text of this new line.
  CancelInvokes(kHideDialogue);
  SetActive(objDialogue, true);
  if (engine::Text* label = txtDialogue.Get()) label->SetText(text);
  UIDialogueItem* item = dialogueItem.Get();
  // Missing entries count as 0: an empty list means no shake and no extra animation, and [1] means
  // shake only.
  const int32_t shake = txtAnim.size() > 0 ? txtAnim[0] : 0;
  const int32_t anim = txtAnim.size() > 1 ? txtAnim[1] : 0;
  // With 0 or less, msgAnim keeps the value it had.
  if (item && anim > 0) item->msgAnim = DialogAnimName(anim);
  if (shake == 1)
    if (engine::StateAnimator* animator = dialogueBoxAnit.Get()) animator->Play(kShakeState);
  if (!item) return 0;
  item->PlayShowAnim();
  // The wait is capped at 1.5 s: an animation of 4 s answers 1.5, one of 0.8 s answers 0.8.
  return std::min(item->ShowAnimTime(), 1.5);
}

void UIStoryWindow::HideDialogue() {
  SetActive(objDialogue, false);
  if (engine::Text* label = txtDialogue.Get()) label->SetText("");
}

double UIStoryWindow::ShowOption(const std::vector<std::string>& options, const std::vector<int32_t>& jumps) {
  // Goes through the buttons, not the options: two options on three buttons hide the third, and
  // options beyond the last button are not shown. An option without a jump gets id 0, which also
  // clears the id of an earlier choice.
  for (size_t k = 0; k < listOption.size(); ++k) {
    UIOptionBtnItem* button = listOption[k].Get();
    if (!button) continue;
    const bool shown = k < options.size();
    if (shown) {
      if (engine::Text* text = button->txtOption.Get()) text->SetText(options[k]);
      button->jumpId = k < jumps.size() ? jumps[k] : 0;
    }
    button->GetObject().SetActive(shown);
  }
  SetActive(objOption, true);
  return 0.5;
}

void UIStoryWindow::HideOption() {
  SetActive(objOption, false);
}

// ---------------------------------------------------------------- row and story end

void UIStoryWindow::OneLineStoryEnd() {
  HideRole();
  // Drops an earlier pending hide, so the full 0.5 s runs from this row's end.
  CancelInvokes(kHideDialogue);
  // The delayed call holds a Ref and tests it when it fires, so it does not rely on a bare this
  // pointer.
  const engine::Ref<UIStoryWindow> self(this);
  Invoke(
      std::string(kHideDialogue),
      [self] {
        if (UIStoryWindow* window = self.Get()) window->HideDialogue();
      },
      kDialogueHideDelay);
}

void UIStoryWindow::OneStoryEnd() {
  // Two sequences running together would each hide the window and call the manager back.
  if (closeRoutine) StopRoutine(closeRoutine);
  closeRoutine = StartRoutine(CloseRoutine());
}

engine::Routine UIStoryWindow::CloseRoutine() {
  if (UIStoryEffectManager* effects = effectManager.Get()) effects->PlayEffect(EStoryEffect::BlackMaskOn);
  co_await engine::WaitSeconds{0.5};
  // From here the parts are cleared behind the mask, half a second after it was started.
  HideParts();
  // A skip may leave a video playing or an item shown; the story is over for both.
  EndPlayVideo();
  HideItem();
  // Fades the speakers and schedules the dialogue hide 0.5 s ahead. Hide comes 0.7 s ahead, after
  // the two waits below, so the delayed call is due first.
  OneLineStoryEnd();
  if (UIStoryRoleManager* pool = roleManager.Get()) pool->CheckRelease();
  co_await engine::WaitSeconds{0.2};
  if (UIStoryEffectManager* effects = effectManager.Get()) effects->PlayEffect(EStoryEffect::BlackMaskOff);
  co_await engine::WaitSeconds{0.5};
  Hide();
  // Comes after Hide, so whatever the callback does finds the window already closed.
  Player()->OnEndStoryCallBack();
}

// ---------------------------------------------------------------- input

void UIStoryWindow::OnClickDialogue() {
  Player()->SetContinue();
  GetRuntime().Service<engine::AudioManager>().PlaySound(kTapCue);
}

// Closes nothing directly; the closing sequence starts when OneStoryEnd is called.
void UIStoryWindow::OnClickSkip() {
  Player()->EndStory();
}

}  // namespace tv
