/*
 * Defines messages that are told apart by the number given to GameEventArgsWithId, running from 1
 * to 18 without repeats. A sender calls a class's static Create, which allocates the payload,
 * fills its public fields and returns it as a shared_ptr, so sender, queue and handlers can hold
 * the same object. Some classes have no fields, and their type and id are the whole message; the
 * others carry what a handler needs to act. Nothing is checked on the way in, and since the fields
 * stay writable, a change made by one handler shows to the next holder of the same payload.
 */
#pragma once
// Event payloads of the adventure map, game cases and chapters. The map and the game-case state
// machine talk to each other only through the paired start and end events.
// Fields are public and read by handlers after casting; Create sets them from its arguments in field
// order unless a class says otherwise. A payload made by its constructor alone holds zeros and nones.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"
#include "framework/IntArray.h"

namespace tv {

// Owned by the adventure records; a queued event keeps the chapter alive through an account change.
class AdventureChapter;

// The message is the id alone. A new class needs a number not yet used here, since the number is
// what sets one payload type apart from another.
class AdventureMapLeaveLocationStartEventArgs final : public GameEventArgsWithId<1> {
 public:
  static std::shared_ptr<AdventureMapLeaveLocationStartEventArgs> Create() {
    return std::make_shared<AdventureMapLeaveLocationStartEventArgs>();
  }
};

// Names no location and has no link to its start event, so a handler that needs to know which
// departure ended must keep that itself.
class AdventureMapLeaveLocationEndEventArgs final : public GameEventArgsWithId<2> {
 public:
  static std::shared_ptr<AdventureMapLeaveLocationEndEventArgs> Create() {
    return std::make_shared<AdventureMapLeaveLocationEndEventArgs>();
  }
};

// Of the start events for showing a case, arriving and battle, this is the one that carries the
// case id.
class AdventureMapShowCaseStartEventArgs final : public GameEventArgsWithId<3> {
 public:
  static std::shared_ptr<AdventureMapShowCaseStartEventArgs> Create(int32_t caseId, std::string mapStyle,
                                                                    IntArray stylePosition, IntRows outputs,
                                                                    IntArray outputPosition) {
    // Parameters are taken by value and moved into the fields. A caller that passes a temporary or
    // uses std::move avoids copying the string, while one that passes a named string keeps its
    // own.
    auto e = std::make_shared<AdventureMapShowCaseStartEventArgs>();
    e->mCaseId = caseId;
    e->mMapStyle = std::move(mapStyle);
    e->mStylePosition = std::move(stylePosition);
    e->mOutputs = std::move(outputs);
    // stylePosition and outputPosition are both IntArray, so swapping them at a call still
    // compiles and only shows up as wrong positions.
    e->mOutputPosition = std::move(outputPosition);
    return e;
  }

  int32_t mCaseId = 0;
  std::string mMapStyle;
  IntArray mStylePosition;
  IntRows mOutputs;
  IntArray mOutputPosition;
};

// Has no case id, so it can only be matched to its start event by order: a second start sent
// before this end could not be told from the first.
class AdventureMapShowCaseEndEventArgs final : public GameEventArgsWithId<4> {
 public:
  static std::shared_ptr<AdventureMapShowCaseEndEventArgs> Create() {
    return std::make_shared<AdventureMapShowCaseEndEventArgs>();
  }
};

// Carries no case id, but adds a disposable flag to the style and output data. The flag comes last
// in Create.
class AdventureMapArriveLocationStartEventArgs final : public GameEventArgsWithId<5> {
 public:
  static std::shared_ptr<AdventureMapArriveLocationStartEventArgs> Create(std::string mapStyle,
                                                                          IntArray stylePosition,
                                                                          IntRows outputs,
                                                                          IntArray outputPosition,
                                                                          bool isDisposable) {
    auto e = std::make_shared<AdventureMapArriveLocationStartEventArgs>();
    e->mMapStyle = std::move(mapStyle);
    e->mStylePosition = std::move(stylePosition);
    e->mOutputs = std::move(outputs);
    e->mOutputPosition = std::move(outputPosition);
    e->mIsDisposable = isDisposable;
    return e;
  }

  std::string mMapStyle;
  IntArray mStylePosition;
  IntRows mOutputs;
  IntArray mOutputPosition;
  bool mIsDisposable = false;
};

// Like the other end events without fields, it reports only that the step is over, not whether it
// succeeded.
class AdventureMapArriveLocationEndEventArgs final : public GameEventArgsWithId<6> {
 public:
  static std::shared_ptr<AdventureMapArriveLocationEndEventArgs> Create() {
    return std::make_shared<AdventureMapArriveLocationEndEventArgs>();
  }
};

// Same data as the arrival start event without the disposable flag. The two are separate final
// classes, so a handler must cast to the one that matches the id.
class AdventureMapBattleStartEventArgs final : public GameEventArgsWithId<7> {
 public:
  static std::shared_ptr<AdventureMapBattleStartEventArgs> Create(std::string mapStyle,
                                                                  IntArray stylePosition, IntRows outputs,
                                                                  IntArray outputPosition) {
    auto e = std::make_shared<AdventureMapBattleStartEventArgs>();
    e->mMapStyle = std::move(mapStyle);
    e->mStylePosition = std::move(stylePosition);
    e->mOutputs = std::move(outputs);
    e->mOutputPosition = std::move(outputPosition);
    return e;
  }

  std::string mMapStyle;
  IntArray mStylePosition;
  IntRows mOutputs;
  IntArray mOutputPosition;
};

// Holds no battle outcome; the field for that is mBattleResult in CaseResultEventArgs.
class AdventureMapBattleEndEventArgs final : public GameEventArgsWithId<8> {
 public:
  static std::shared_ptr<AdventureMapBattleEndEventArgs> Create() {
    return std::make_shared<AdventureMapBattleEndEventArgs>();
  }
};

// The explore id is passed on as given, and 0 is also the value of a payload made without Create,
// so a handler cannot tell the two apart.
class ExploreEndEventArgs final : public GameEventArgsWithId<9> {
 public:
  static std::shared_ptr<ExploreEndEventArgs> Create(int32_t exploreId) {
    auto e = std::make_shared<ExploreEndEventArgs>();
    e->mExploreId = exploreId;
    return e;
  }

  int32_t mExploreId = 0;
};

// The rudder events carry no angle or target, so a handler has to take such details from
// elsewhere.
class RudderRotateStartEventArgs final : public GameEventArgsWithId<10> {
 public:
  static std::shared_ptr<RudderRotateStartEventArgs> Create() {
    return std::make_shared<RudderRotateStartEventArgs>();
  }
};

class RudderRotateEndEventArgs final : public GameEventArgsWithId<11> {
 public:
  static std::shared_ptr<RudderRotateEndEventArgs> Create() {
    return std::make_shared<RudderRotateEndEventArgs>();
  }
};

// Separate from RudderRotateEndEventArgs with its own id, 12 instead of 11. Neither class derives
// from the other, so a handler for one does not receive the other as its own type.
class RudderRotateEndCaseEventArgs final : public GameEventArgsWithId<12> {
 public:
  static std::shared_ptr<RudderRotateEndCaseEventArgs> Create() {
    return std::make_shared<RudderRotateEndCaseEventArgs>();
  }
};

class CaseResultEventArgs final : public GameEventArgsWithId<13> {
 public:
  // The arguments come in the game's order, not the fields': the result before the set type, and the
  // battle result last.
  static std::shared_ptr<CaseResultEventArgs> Create(int32_t caseId, IntRows effects, IntRows outputs,
                                                     EGameCaseResultState result, EGameCaseSetType setType,
                                                     bool isDisposable, std::string mapStyle,
                                                     IntArray mapPosition, IntArray outputPosition,
                                                     int32_t battleResult) {
    // Several neighbouring arguments share a type: effects with outputs, and mapPosition with
    // outputPosition. The compiler cannot catch a swap there, so check these at each call when the
    // signature changes.
    auto e = std::make_shared<CaseResultEventArgs>();
    e->mCaseId = caseId;
    e->mEffects = std::move(effects);
    e->mOutputs = std::move(outputs);
    e->mResult = result;
    e->mSetType = setType;
    e->mIsDisposable = isDisposable;
    e->mMapStyle = std::move(mapStyle);
    // Named map position here, where the start events say style position; code that copies between
    // the payloads has to map one name to the other.
    e->mMapPosition = std::move(mapPosition);
    e->mOutputPosition = std::move(outputPosition);
    e->mBattleResult = battleResult;
    return e;
  }

  int32_t mCaseId = 0;
  IntRows mEffects;
  IntRows mOutputs;
  bool mIsDisposable = false;
  // The empty braces give the zero value of the enum, so in a payload made without Create this
  // does not mean that a set type was chosen.
  EGameCaseSetType mSetType{};
  EGameCaseResultState mResult{};
  int32_t mBattleResult = 0;
  std::string mMapStyle;
  IntArray mMapPosition;
  IntArray mOutputPosition;
};

// Takes the arguments of the show-case start event in the same order, with the disposable flag
// added at the end.
class AdventureMapRewardsStartEventArgs final : public GameEventArgsWithId<14> {
 public:
  static std::shared_ptr<AdventureMapRewardsStartEventArgs> Create(int32_t caseId, std::string mapStyle,
                                                                   IntArray stylePosition, IntRows outputs,
                                                                   IntArray outputPosition,
                                                                   bool isDisposable) {
    auto e = std::make_shared<AdventureMapRewardsStartEventArgs>();
    e->mCaseId = caseId;
    e->mMapStyle = std::move(mapStyle);
    e->mStylePosition = std::move(stylePosition);
    e->mOutputs = std::move(outputs);
    e->mOutputPosition = std::move(outputPosition);
    e->mIsDisposable = isDisposable;
    return e;
  }

  int32_t mCaseId = 0;
  std::string mMapStyle;
  IntArray mStylePosition;
  IntRows mOutputs;
  IntArray mOutputPosition;
  bool mIsDisposable = false;
};

// Unlike the other map end events it carries data: the case id and the outputs come along, so a
// handler need not have kept the start event.
class AdventureMapRewardsEndEventArgs final : public GameEventArgsWithId<15> {
 public:
  static std::shared_ptr<AdventureMapRewardsEndEventArgs> Create(int32_t caseId, IntRows outputs) {
    auto e = std::make_shared<AdventureMapRewardsEndEventArgs>();
    e->mCaseId = caseId;
    e->mOutputs = std::move(outputs);
    return e;
  }

  int32_t mCaseId = 0;
  IntRows mOutputs;
};

// Gives only the case id and not the awards themselves; the outputs travel in the rewards events.
class AdventureAwardCompleteEventArgs final : public GameEventArgsWithId<16> {
 public:
  static std::shared_ptr<AdventureAwardCompleteEventArgs> Create(int32_t caseId) {
    auto e = std::make_shared<AdventureAwardCompleteEventArgs>();
    e->mCaseId = caseId;
    return e;
  }

  int32_t mCaseId = 0;
};

// A case stopped being current. Only Success and Fail are finished results (a case played to its end);
// NoResult reports a pause or a machine left without its case, so whoever counts explorations counts
// only the first two.
class AdventureCaseCompleteEventArgs final : public GameEventArgsWithId<17> {
 public:
  static std::shared_ptr<AdventureCaseCompleteEventArgs> Create(int32_t caseId, EGameCaseResultState result,
                                                                int32_t chapterId) {
    // The two ids are both int32_t on either side of the result, so swapping them compiles.
    // Create(7, result, 3) means case 7 of chapter 3.
    auto e = std::make_shared<AdventureCaseCompleteEventArgs>();
    e->mCaseId = caseId;
    e->mResult = result;
    e->mChapterId = chapterId;
    return e;
  }

  int32_t mCaseId = 0;
  EGameCaseResultState mResult{};
  int32_t mChapterId = 0;
};

// The payload shares ownership of the chapter rather than copying it, so a handler sees the
// chapter as it is when the event is handled, not as it was when sent. Reading it needs the full
// AdventureChapter definition, which is only declared here.
class AdventureChapterCompleteEvent final : public GameEventArgsWithId<18> {
 public:
  static std::shared_ptr<AdventureChapterCompleteEvent> Create(
      std::shared_ptr<AdventureChapter> adventureChapter) {
    auto e = std::make_shared<AdventureChapterCompleteEvent>();
    // Field and parameter share a name: e-> reaches the field, and the bare name is the parameter.
    // A null chapter is stored as it is.
    e->adventureChapter = std::move(adventureChapter);
    return e;
  }

  std::shared_ptr<AdventureChapter> adventureChapter;
};

}  // namespace tv
