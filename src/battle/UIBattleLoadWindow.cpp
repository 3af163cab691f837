/*
 * Runs the loading screen on the way into a battle and back. Either ShowWindow overload stores the
 * fighters, parameters and callback, then Loading computes the battle, loads its scene and hands
 * the data to BattleActManager for playback. ShowWindowReturn stores the result and starts
 * Returning, which loads the lobby, reports the result through the stored callback and finally
 * runs the jump. The two routines share their state through members, so these must be set before a
 * routine starts.
 */
#include "battle/UIBattleLoadWindow.h"

#include <utility>
#include <vector>

#include "battle/Battle.h"
#include "battle/BattleActManager.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "engine/tween/TransformTween.h"
#include "framework/ResLoader.h"
#include "ship/BoatManager.h"
#include "ship/DataCenterBoat.h"
#include "ui/UI.h"

namespace tv {

namespace {
constexpr const char* kMusicCategory = "music";
constexpr const char* kLobbyMusic = "bgm_navigation";
constexpr const char* kBeginCue = "ui_battle_begin";
}  // namespace

engine::FieldList UIBattleLoadWindow::Fields() {
  using W = UIBattleLoadWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtProgress", &W::txtProgress)
      .Field("imgHand", &W::imgHand);
}

void UIBattleLoadWindow::ShowWindow(const DataBattleParam& param) {
  dataBattleParam = param;
  DataFigherParam player;
  if (const DataCenter* center = DataCenter::instance) {
    player.fighterName = center->m_dataCenterUser->m_sName.value_or("");
    player.listId = center->m_dataCenterBoat->GetAllRoleIds();
    player.headPath = center->m_dataCenterUser->GetHeadPath();
  } else {
    engine::Log::Error("UIBattleLoadWindow: no data centre; the player's side is empty");
  }
  player.fighterType = EFighterType::Player;
  player.tempAttrAdd = param.tempPlayerAttrAdd;
  player.isLeft = true;

  const ConfigTables* tables = ConfigTables::Current();
  const auto enemy = tables ? tables->enemyList.GetEnemyById(param.enemyId) : nullptr;
  // Reached when the tables are not loaded or the id is unknown. This comes before Show, so the
  // window stays as it was, no routine starts and the caller hears of the failure at once.
  if (!enemy) {
    if (param.callBack) param.callBack(BattleResult(EBattleResponse::Fail));
    isPlayHand = false;
    return;
  }
  Show();
  // Replaces any scene name the caller passed; it must come after the copy of param and before
  // StartLoading, whose routine reads it.
  dataBattleParam.battleSceneName = enemy->battleScene;
  fighterOffend = std::make_shared<Fighter>(player);
  DataFigherParam monsters;
  monsters.fighterName = enemy->armyName;
  monsters.listId = enemy->listMonsterId;
  // Army type 1 is a normal monster; any other value counts as a boss.
  monsters.fighterType = enemy->armyType == 1 ? EFighterType::NormalMonster : EFighterType::Boss;
  monsters.headPath = enemy->GetHeadIcon();
  fighterDefend = std::make_shared<Fighter>(monsters);
  battleCallBack = param.callBack;
  SetProgress("0%");
  StartLoading();
  // Lets Update start a new hand swing.
  isPlayHand = false;
}

// Takes finished fighters, so there is no table lookup and no early failure; Loading replaces a
// null fighter with a default one.
void UIBattleLoadWindow::ShowWindow(EEnterBattleType type, std::shared_ptr<Fighter> left,
                                    std::shared_ptr<Fighter> right, BattleCallBack callBack,
                                    const std::string& sceneName, IntRows rewardRows,
                                    const std::string& note) {
  Show();
  fighterOffend = std::move(left);
  fighterDefend = std::move(right);
  battleCallBack = std::move(callBack);
  enterType = type;
  battleSceneName = sceneName;
  reward = std::move(rewardRows);
  effectNote = note;
  // Starts from a fresh object so that no field of an earlier battle, such as its enemyId,
  // survives.
  dataBattleParam = DataBattleParam();
  dataBattleParam.enterType = type;
  dataBattleParam.battleSceneName = sceneName;
  // Copied from the member, because rewardRows has already been moved from.
  dataBattleParam.reward = reward;
  dataBattleParam.effectNote = note;
  SetProgress("0%");
  StartLoading();
  isPlayHand = false;
}

void UIBattleLoadWindow::ShowWindowReturn(const BattleResult& result, JumpCallBack jump) {
  mBattleResult = result;
  m_jumpCallBack = std::move(jump);
  Show();
  StartRoutine(Returning());
}

void UIBattleLoadWindow::SetProgress(const char* text) {
  if (txtProgress) txtProgress->SetText(text);
}

void UIBattleLoadWindow::StartLoading() {
  StartRoutine(Loading());
}

engine::Routine UIBattleLoadWindow::Loading() {
  engine::Runtime& runtime = GetRuntime();
  // 1. Cover everything and compute the battle.
  if (BoatManager* boat = BoatManager::instance) boat->HideBoat();
  if (UI* ui = UI::instance) ui->HideAllExceptWindow({std::string(kClassName.name)}, false);
  // StartBattle takes the fighters by reference, so both pointers must be filled before they are
  // dereferenced.
  if (!fighterOffend) fighterOffend = std::make_shared<Fighter>();
  if (!fighterDefend) fighterDefend = std::make_shared<Fighter>();
  // The battle is computed in one call before the scene loads; the playback later receives the
  // finished data.
  dataBattle =
      Battle(runtime.GetRandom(), runtime).StartBattle(*fighterOffend, *fighterDefend, dataBattleParam);
  SetProgress("10%");
  // Gives up one frame so the window can show the new progress before the work goes on.
  co_await engine::NextFrame{};
  // 2.
  co_await engine::WaitSeconds{kStepSeconds};
  // 3. The battle scene.
  runtime.Service<engine::AudioManager>().PlaySound(kBeginCue);
  const std::shared_ptr<engine::SceneOperation> loading = ResLoader::LoadSceneAsync(kBattleScene);
  const engine::SceneOperation* operation = loading.get();
  // The lambda holds a raw pointer; the shared pointer in the coroutine's frame keeps the
  // operation alive during the wait.
  co_await engine::WaitUntil([operation] { return operation->IsDone(); });
  // 4.
  SetProgress("100%");
  co_await engine::WaitSeconds{kStepSeconds};
  // 5. The playback.
  if (!BattleActManager::instance) {
    ReturnFailed();
    co_return;
  }
  BattleActManager::instance->EnterBattle(dataBattle);
  // Reads the instance anew at each poll. If the manager vanishes while preparing, the wait ends
  // instead of hanging, and the check below takes the failure path.
  co_await engine::WaitUntil(
      [] { return !BattleActManager::instance || BattleActManager::instance->isReady; });
  BattleActManager* manager = BattleActManager::instance;
  if (!manager) {
    ReturnFailed();
    co_return;
  }
  // 6.
  Hide();
  // Done before StartBattle so that music begun by the playback would not be cut off.
  runtime.Service<engine::AudioManager>().StopCategory(kMusicCategory);
  manager->StartBattle();
}

void UIBattleLoadWindow::ReturnFailed() {
  engine::Log::Error("UIBattleLoadWindow: the scene \"Battle\" has no BattleActManager; back to the lobby");
  mBattleResult = BattleResult(EBattleResponse::Fail);
  // A failed battle must not follow an old jump. The battle callback is kept, and Returning calls
  // it with Fail.
  m_jumpCallBack = nullptr;
  StartRoutine(Returning());
}

engine::Routine UIBattleLoadWindow::Returning() {
  engine::Runtime& runtime = GetRuntime();
  SetProgress("10%");
  co_await engine::NextFrame{};
  co_await engine::WaitSeconds{kStepSeconds};
  const std::shared_ptr<engine::SceneOperation> loading = ResLoader::LoadSceneAsync(kLobbyScene);
  const engine::SceneOperation* operation = loading.get();
  co_await engine::WaitUntil([operation] { return operation->IsDone(); });
  SetProgress("100%");
  co_await engine::WaitSeconds{kStepSeconds};
  Hide();
  // The copy keeps the callback's argument steady even if the callback sets a new result on this
  // window.
  const BattleResult result = mBattleResult;
  if (battleCallBack) battleCallBack(result);
  auto& audio = runtime.Service<engine::AudioManager>();
  audio.StopCategory(kMusicCategory);
  // Undoes any volume change made during the battle before the lobby track starts.
  audio.SetCategoryVolume(kMusicCategory, 1);
  audio.PlayMusic(kLobbyMusic);
  // Moved out and cleared before the call, so it runs once, and a jump that opens this window
  // again can store a new callback without losing it.
  JumpCallBack jump = std::move(m_jumpCallBack);
  m_jumpCallBack = nullptr;
  if (jump) jump();
}

void UIBattleLoadWindow::Update() {
  UIWindow::Update();
  // The flag is true while a swing runs, which keeps two tweens from turning the hand at once.
  if (isPlayHand || !imgHand) return;
  isPlayHand = true;
  // The sign flips at each swing, so the hand alternates sides. A draw of 30 turns it to 30 times
  // curDuration, and a draw of 0 brings it upright.
  curDuration = -curDuration;
  curAngle = static_cast<float>(GetRuntime().GetRandom().Range(0, 50) * curDuration);
  // The tween may finish after the window is gone, so its callback goes through a Ref. Clearing
  // the flag lets the next Update begin another swing.
  const engine::Ref<UIBattleLoadWindow> self(this);
  engine::TransformTween::LocalRotateZ(imgHand->GetTransform(), curAngle, kSwingSeconds).OnComplete([self] {
    if (UIBattleLoadWindow* window = self.Get()) window->isPlayHand = false;
  });
}

}  // namespace tv
