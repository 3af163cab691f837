#pragma once
// The behaviour tables of the crew figures and port characters: behaviour states per scene, chat lines
// and the port's non-player characters. Read-only after the load, except the touch reactions an NPC row
// parses on first request. Main loop only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/BeTouchActionParma.h"
#include "data/ConfigRow.h"
#include "data/TConfigMappedList.h"
#include "engine/core/Runtime.h"
#include "framework/OrderedMap.h"

namespace tv {

// ---------------------------------------------------------------- role_ai
class ConfigRoleAI : public ConfigRowAuto<ConfigRoleAI> {
 public:
  static ConfigFieldList<ConfigRoleAI> Fields();

  int32_t stateId = 0;
  // Rows are grouped by scene; in a random pick 0 matches any scene.
  int32_t scene = 0;
  int32_t roomId = 0;
  // 0: the rows for every character of the scene.
  int32_t roleId = 0;
  int32_t isStart = 0;
  int32_t isRandom = 0;
  int32_t isLoop = 0;
  int32_t loopTime = 0;
  int32_t randomWeight = 0;
  int32_t isSpecial = 0;
  // id of the following state; -1 picks a random state.
  int32_t next = 0;
  std::string parma;
  int32_t canBreak = 0;
  std::string info;
  int32_t join = 0;
  int32_t chat = 0;
};

class ConfigRoleAIList : public TConfigMappedList<ConfigRoleAI, ConfigRoleAIList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/role_ai.txt", false};

  // None when the scene has no rows; else a new list of the scene's rows of that character, or, when it
  // has none, of the scene's rows for every character (roleId 0), file order.
  std::optional<std::vector<RowPtr>> GetAIList(int32_t sceneId, int32_t roleId) const;
  // The scene's first row with isStart 1; none when it has none.
  RowPtr GetStartAI(int32_t sceneId) const;
  // r from [0, the scene's weight total) with the shared generator, then the first random row at which r
  // is below the running sum of random weights. The total counts every row, so the weights of rows that
  // are not random can make the pick give none; so does a total of 0.
  RowPtr GetRandomState(int32_t sceneId, engine::Runtime& runtime = engine::Runtime::Current()) const;
  // Empties the three maps (the first step of every rebuild).
  void ClearAll();

  // scene -> its rows in file order.
  const OrderedMap<int32_t, std::vector<RowPtr>>& m_sceneDic() const { return mSceneDic; }
  const std::unordered_map<int32_t, int64_t>& m_weightAll() const { return mWeightAll; }
  const std::unordered_map<int32_t, RowPtr>& m_startAIDic() const { return mStartAIDic; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, std::vector<RowPtr>> mSceneDic;
  std::unordered_map<int32_t, int64_t> mWeightAll;
  std::unordered_map<int32_t, RowPtr> mStartAIDic;
};

// ---------------------------------------------------------------- role_ai_chat
class ConfigRoleAIChat : public ConfigRowAuto<ConfigRoleAIChat> {
 public:
  static ConfigFieldList<ConfigRoleAIChat> Fields();

  // 0 any crew member.
  int32_t roleId = 0;
  int32_t chatType = 0;
  int32_t chatAIStateId = 0;
  int32_t scene = 0;
  // The crew level range of the line, both ends included.
  int32_t lvMin = 0;
  int32_t lvMax = 0;
  int32_t lockType = 0;
  int32_t unLockType = 0;
  std::string chat;
  int32_t weight = 0;
};

class ConfigRoleAIChatList : public TConfigMappedList<ConfigRoleAIChat, ConfigRoleAIChatList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/role_ai_chat.txt", false};

  // The row with that id; the last in file order when several share it.
  RowPtr GetChat(int32_t id) const;
  // A weighted draw over the crew id's rows (r from [0, their weight total)); none without rows.
  RowPtr GetRandomState(int32_t roleId, engine::Runtime& runtime = engine::Runtime::Current()) const;
  // Empties both maps (the first step of every rebuild).
  void ClearAll();

  const OrderedMap<int32_t, std::vector<RowPtr>>& m_aiChatDic() const { return mAiChatDic; }
  const std::unordered_map<int32_t, int64_t>& m_weightAll() const { return mWeightAll; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, std::vector<RowPtr>> mAiChatDic;
  std::unordered_map<int32_t, int64_t> mWeightAll;
  std::unordered_map<int32_t, RowPtr> mLastById;
};

// ---------------------------------------------------------------- role_npc
class ConfigNpc : public ConfigRowAuto<ConfigNpc> {
 public:
  static ConfigFieldList<ConfigNpc> Fields();

  // By unLockType: 1 the player's level is at least unLockLv; 2 the main task unLockLv is complete (the
  // completed-task index has reached that task's row index); 3 likewise for the main stage unLockLv; any
  // other type is unlocked. A task or stage id without a row keeps the NPC locked and logs its id.
  bool IsUnlock(engine::Runtime& runtime = engine::Runtime::Current()) const;
  // modelName when set; else the model path of the crew row roleId; none without either.
  std::optional<std::string> GetModelPath() const;
  // The modelName of the crew row roleId; "" when roleId is 0 or has no row.
  std::string GetSkinName() const;
  // The reactions of `action`: ";" pieces of exactly three "," parts (animation, chat id, weight; a
  // part that is not a number reads 0), in text order. Parsed on the first call, the same list after.
  const std::vector<BeTouchActionParma>& GetTouchActions() const;

  std::string modelName;
  int32_t roleId = 0;
  int32_t scene = 0;
  int32_t stand = 0;
  int32_t ai = 0;
  int32_t unLockType = 0;
  int32_t unLockLv = 0;
  // 100 cat, 101 bird, 102 townsperson.
  int32_t npcType = 0;
  std::string action;

 private:
  mutable std::optional<std::vector<BeTouchActionParma>> touchActions;
};

class ConfigNpcList : public TConfigList<ConfigNpc> {
 public:
  using RowPtr = std::shared_ptr<const ConfigNpc>;
  static constexpr DataPathAttribute kDataPath{"Config/role_npc.txt", false};

  // A new list of the scene's rows in file order.
  std::vector<RowPtr> GetAllNpcByScene(int32_t scene) const;
};

}  // namespace tv
