#pragma once
// The behaviour actor on the holder object of one animated figure (a crew member in a ship room, or a
// crew member or port character on the port map): it owns the actor's RoleAI, says lines, answers taps
// and keeps its home position. Init builds and starts the behaviour, so the first state is entered
// before the tap sound and the home are set.
//
// A ship actor's lines go to the ship's one speech bubble (UIBoatChatWindow), which an actor holds from
// the line it showed until its own HideChat; a tap shows a line and hides it 2 s later (a second tap
// within that time restarts the 2 s). Destroying the actor removes its machine. Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ClassName.h"
#include "port/AIStateChainController.h"
#include "port/RoleAI.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class AIManager;
class RoleModel;
class UIBoatChatWindow;

class Role : public engine::Behaviour, public engine::PointerClickHandler {
 public:
  TV_CLASS(Role, engine::Behaviour);

  Role();
  ~Role() override;

  // A tap on the figure.
  void OnPointerClick(engine::PointerEvent& event) override;
  // InitData, InitRoleModel, SetSceneId, the manager kept, SetRoleAI, SetAudioName ("ui_hero_click_hero"),
  // InitRolePos with the zero vector.
  virtual void Init(int32_t configRoleId, EAIScene scene, RoleModel* roleModel, AIManager* aiManager);
  virtual void SetAudioName(std::string name) { audioName = std::move(name); }
  virtual void SetSceneId(EAIScene scene);
  virtual RoleAI* GetRoleAI() const { return roleAI.get(); }
  // On the ship: the speech bubble over the figure, unless another (or this) actor holds it. Nothing for
  // an empty text.
  virtual void ShowChat(const std::string& text);
  // Hides the ship's speech bubble when this actor holds it.
  virtual void HideChat();
  // A ship actor's states turn the figure itself.
  virtual void TurnLeft() {}
  virtual void TurnRight() {}
  virtual RoleType GetRoleType() const { return RoleType::SAIL_ROLE; }
  // A tap on a crew actor: a line of chat type 1 that hides 2 s later, and the tap sound.
  virtual void RoleClickHandler();
  // A looping idle: of a draw 0 to 99, 31 to 59 idle2, 61 to 99 idle3, the rest (0 to 30 and 60) idle1.
  // A figure without it is logged and left as it was.
  virtual void RomdamIdle();

  // configRoleId, a fresh chain queue, not ready for a meeting, no partners.
  void InitData(int32_t id);
  // Keeps the figure and puts it at local zero.
  void InitRoleModel(RoleModel* model);
  // The figure of the ship's crew figure with this actor's id (none until the ship scene provides it).
  void InitRoleModel();
  void SetRoleAI();
  // A vector of squared length below 1e-10 stands for the holder's current local position.
  void InitRolePos(engine::Vector3 originPos);
  void ResetPos();

  void StartStruggle();
  void EndStruggle();
  bool CanStruggle() const { return canStruggle; }
  // Deactivate / activate the figure's object.
  void HideRole();
  void ShowRole();

  void ChangeAIState(const engine::TypeInfo* stateType);
  template <class T>
  void ChangeAIState() {
    ChangeAIState(RoleAI::TypeOf<T>());
  }
  void ForceStopCurrentAIState(bool moveToNextAIState);
  // A force stop without moving on: the null state, stopped.
  void StopAI() { ForceStopCurrentAIState(false); }
  void ResumeAI();
  void AddPartner(Role& partner) { partners.emplace_back(&partner); }
  void ClearPartner() { partners.clear(); }
  // The first partner that still exists, or null.
  Role* FirstPartner() const;

  template <class T>
  T* GetRoleAI() const {
    return dynamic_cast<T*>(roleAI.get());
  }
  RoleModel* GetRoleModel() const;
  AIManager* GetAIManager() const;
  void SetAIManager(AIManager* manager);
  AIStateChainController& GetChianController() { return *aiStateChainController; }
  int32_t GetConfigRoleId() const { return configRoleId; }
  // Plays audioName.
  void PlyaBeTouchAudio();

  std::unique_ptr<RoleAI> roleAI;
  engine::Ref<RoleModel> roleModel;
  int32_t sceneId = 0;
  EAIScene aIScene = EAIScene::Boat;
  bool canStruggle = true;
  engine::Ref<UIBoatChatWindow> chatWindow;
  engine::Ref<AIManager> aiManager;
  std::vector<engine::Ref<Role>> partners;
  bool isReadyForJoin = false;
  std::unique_ptr<AIStateChainController> aiStateChainController;
  int32_t configRoleId = 0;
  bool isClickShowChat = false;
  std::string audioName;
  engine::Vector3 initPos;

 protected:
  void OnDestroy() override;

 private:
  UIBoatChatWindow* ChatWindow();
  engine::Routine HideTapLine();

  engine::RoutineHandle tapHide_;
};

}  // namespace tv
