/*
 * Gathers the state classes into one compile-time list, so that code needing all of them can work
 * from a single type instead of naming each class. Including it brings in every state's full
 * definition. A new state needs both its include and an entry in AllRoleStates.
 */
#pragma once
// Every behaviour state class, in behaviour-id order (1 to 30): the one list from which RoleAI's factory
// and the folder's registration are made.
#include "port/RoleState_Animation.h"
#include "port/RoleState_BirdBornInPort.h"
#include "port/RoleState_BirdIdleInPort.h"
#include "port/RoleState_BornInPort.h"
#include "port/RoleState_Busy.h"
#include "port/RoleState_CatBornInPort.h"
#include "port/RoleState_CatIdleInPort.h"
#include "port/RoleState_CatPlayInPort.h"
#include "port/RoleState_ChainAIInPort.h"
#include "port/RoleState_Chat.h"
#include "port/RoleState_FindBuildInPort.h"
#include "port/RoleState_Idle.h"
#include "port/RoleState_IdleInPort.h"
#include "port/RoleState_IdleWhenFormation.h"
#include "port/RoleState_ImproveBuildingInPort.h"
#include "port/RoleState_IntoBuildInPort.h"
#include "port/RoleState_JoinChatInPort.h"
#include "port/RoleState_LeaveBuildInPort.h"
#include "port/RoleState_Move.h"
#include "port/RoleState_MoveInPort.h"
#include "port/RoleState_NpcBeTouchInPort.h"
#include "port/RoleState_NpcBornInPort.h"
#include "port/RoleState_NpcIdleInPort.h"
#include "port/RoleState_NullState.h"
#include "port/RoleState_Perform.h"
#include "port/RoleState_PerformInPort.h"
#include "port/RoleState_PlayCatInPort.h"
#include "port/RoleState_RandomMoveInBoat.h"
#include "port/RoleState_Struggle.h"
#include "port/RoleState_WaitForJoinInPort.h"

namespace tv {

// Holds types only and has no data or members. Code that takes a RoleStateList<States...>
// parameter can deduce the pack and expand it once per state, reading each class's own kStateId.
// The order in the alias below is kept by hand: RoleState_Move stands second with id 2,
// RoleState_MoveInPort twelfth with id 12 and RoleState_NpcBeTouchInPort last with id 30, so a new
// entry belongs at the place its id gives.
template <class... States>
struct RoleStateList {};

using AllRoleStates = RoleStateList<
    RoleState_Idle, RoleState_Move, RoleState_Chat, RoleState_Perform, RoleState_Busy, RoleState_Animation,
    RoleState_Struggle, RoleState_RandomMoveInBoat, RoleState_IdleWhenFormation, RoleState_NullState,
    RoleState_BornInPort, RoleState_MoveInPort, RoleState_IdleInPort, RoleState_PerformInPort,
    RoleState_FindBuildInPort, RoleState_IntoBuildInPort, RoleState_LeaveBuildInPort,
    RoleState_WaitForJoinInPort, RoleState_JoinChatInPort, RoleState_ChainAIInPort,
    RoleState_ImproveBuildingInPort, RoleState_PlayCatInPort, RoleState_CatBornInPort,
    RoleState_CatIdleInPort, RoleState_CatPlayInPort, RoleState_BirdBornInPort, RoleState_BirdIdleInPort,
    RoleState_NpcBornInPort, RoleState_NpcIdleInPort, RoleState_NpcBeTouchInPort>;

}  // namespace tv
