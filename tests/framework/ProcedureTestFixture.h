#pragma once
// Shared fixtures of the procedure tests: two recording procedures, the first of which moves on to the
// second from its OnUpdate, with a count of the procedures made.
#include <string>
#include <vector>

#include "framework/IProcedureManager.h"
#include "framework/ProcedureBase.h"
#include "framework/Register.h"

namespace procedure_test {

using Owner = tv::IFsm<tv::IProcedureManager>;

inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}
inline int& Constructions() {
  static int constructions = 0;
  return constructions;
}

template <class Self>
class RecordingProcedure : public tv::ProcedureBase {
 public:
  RecordingProcedure() { ++Constructions(); }

 protected:
  void OnEnter(Owner* procedureOwner) override {
    ProcedureBase::OnEnter(procedureOwner);
    Record("OnEnter");
  }
  void OnUpdate(Owner* procedureOwner, float elapseSeconds, float realElapseSeconds) override {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    Record("OnUpdate");
  }
  void OnLeave(Owner* procedureOwner, bool isShutdown) override {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    Record("OnLeave");
  }
  void Record(const std::string& hook) { Calls().push_back(std::string(Self::kClassName.name) + "." + hook); }
};

class TestNext final : public RecordingProcedure<TestNext> {
 public:
  TV_CLASS(TestNext, tv::ProcedureBase);
};

class TestLaunch final : public RecordingProcedure<TestLaunch> {
 public:
  TV_CLASS(TestLaunch, tv::ProcedureBase);

 protected:
  void OnUpdate(Owner* procedureOwner, float elapseSeconds, float realElapseSeconds) override {
    RecordingProcedure::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    ChangeState<TestNext>(procedureOwner);
  }
};

// Registered as a procedure class but abstract: no instance can be made.
class TestUnmade : public tv::ProcedureBase {
 public:
  TV_CLASS(TestUnmade, tv::ProcedureBase);
  virtual void CannotBeMade() = 0;
};

// A registered class that is no procedure.
class TestNotAProcedure : public engine::Reflected {
 public:
  TV_CLASS(TestNotAProcedure);
};

inline void RegisterProcedureTestTypes() {
  tv::Register<TestLaunch>();
  tv::Register<TestNext>();
  tv::Register<TestUnmade>();
  tv::Register<TestNotAProcedure>();
}

}  // namespace procedure_test
