/*
 * Reports the start-up as text by polling the game's state after a frame. AfterFrame compares the
 * current procedure with the one seen before and either prints a line per change or redraws a
 * single line; its result tells the caller when the lobby is current. line_ holds the text of that
 * open line, so the two closing reports know whether to end it. NoteStoredAccounts has to run
 * before the login, since the lobby report compares the user's login type with what it collected.
 */
#include "app/BootObserver.h"

#include "app/console/ScreenReader.h"
#include "app/console/StatusReader.h"
#include "data/DataCenter.h"
#include "data/PlayerPrefsUtil.h"
#include "framework/FrameworkEntry.h"
#include "framework/GlobalObject.h"
#include "net/UIStartWindow.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"
#include "ui/UIWindow.h"

namespace tv::app {
namespace {

constexpr ELoginType kLoginTypes[] = {ELoginType::Facebook, ELoginType::Guest, ELoginType::Google,
                                      ELoginType::Apple};

// Half a pair does not count: both strings must be present for the type to be taken as stored.
bool HasStoredPair(ELoginType type) {
  const auto pair = LoginManager::CredentialPair(type);
  return pair && PlayerPrefsUtil::GetString(pair->first) && PlayerPrefsUtil::GetString(pair->second);
}

}  // namespace

void BootObserver::NoteStoredAccounts() {
  for (const ELoginType type : kLoginTypes)
    if (HasStoredPair(type)) storedAccounts_.insert(type);
}

std::string BootObserver::CurrentProcedureName() {
  return StatusReader::CurrentProcedure();
}

ELoginNode BootObserver::CurrentNode() {
  // The boot object makes the login module; before it (or after the shutdown) nothing is asked for.
  if (!GlobalObject::instance) return ELoginNode::Launch;
  return FrameworkEntry::GetModule<LoginManager>()->GetLoginNode();
}

bool BootObserver::AfterFrame() {
  const std::string name = CurrentProcedureName();
  // current_ starts out empty, so the first call counts as a change; while the name is "none" the
  // line-by-line display prints nothing for it.
  const bool changed = name != current_;
  current_ = name;
  // The single line is redrawn even without a procedure change, because the percentage and the
  // node can move within one procedure.
  if (display_ == Display::OneLine) {
    RewriteLine();
  } else if (changed && name != "none") {
    std::fprintf(out_, "tessily: %s (node %d)\n", name.c_str(), static_cast<int>(CurrentNode()));
  }
  return current_ == kLobbyProcedure;
}

int32_t BootObserver::StartProgress() {
  const UIStartWindow* window = UI::instance ? UI::instance->FindWindow<UIStartWindow>() : nullptr;
  return window ? window->GetCurProgress() : -1;
}

void BootObserver::RewriteLine() {
  std::string line = "tessily: starting";
  // The lobby hides the start window before its bar is full; the start-up is done all the same.
  const int32_t progress = current_ == kLobbyProcedure ? 100 : StartProgress();
  // A progress of -1 leaves the percentage out, while 0 still prints as 0%.
  if (progress >= 0) line += " " + std::to_string(progress) + "%";
  if (current_ != "none")
    line += ", " + current_ + " (node " + std::to_string(static_cast<int>(CurrentNode())) + ")";
  // Unchanged text is not written again, which keeps a call per frame from flooding the terminal.
  if (line == line_) return;
  line_ = line;
  // Back to the line's start, the new text, then whatever the old one left to its right cleared.
  std::fprintf(out_, "\r%s\x1b[K", line.c_str());
  std::fflush(out_);
}

void BootObserver::EndLine() {
  // With the Lines display line_ stays empty, so no stray newline is printed.
  if (line_.empty()) return;
  std::fputc('\n', out_);
  line_.clear();
}

std::vector<std::string> BootObserver::VisibleWindows() {
  std::vector<std::string> names;
  for (const ScreenReader::Window& window : ScreenReader::VisibleWindows())
    names.push_back(window.window->windowName);
  return names;
}

void BootObserver::PrintLobbyReport() {
  EndLine();
  const DataCenterUser* user = DataCenter::instance ? DataCenter::instance->m_dataCenterUser.get() : nullptr;
  const int32_t userId = user ? user->GetUserId() : 0;
  const int32_t loginType = user ? user->GetLoginType() : 0;
  // A login type outside kLoginTypes cannot be in the set, so it reports as a new account.
  const bool same = storedAccounts_.contains(static_cast<ELoginType>(loginType));
  std::fprintf(out_, "tessily: lobby reached: user %d, login type %d, %s\n", userId, loginType,
               same ? "same account" : "new account");
  std::string line = "tessily: visible windows:";
  const std::vector<std::string> windows = VisibleWindows();
  for (size_t i = 0; i < windows.size(); ++i) line += (i ? ", " : " ") + windows[i];
  if (windows.empty()) line += " none";
  std::fprintf(out_, "%s\n", line.c_str());
}

void BootObserver::PrintStopped() {
  EndLine();
  std::fprintf(out_, "tessily: stopped in %s (node %d)\n", CurrentProcedureName().c_str(),
               static_cast<int>(CurrentNode()));
  if (const std::string alert = ShownAlert(); !alert.empty())
    std::fprintf(out_, "tessily: the game shows %s\n", alert.c_str());
}

std::string BootObserver::ShownAlert() {
  const UIAlertWindow* alert = UI::instance ? UI::instance->FindWindow<UIAlertWindow>() : nullptr;
  // An alert window that is loaded but inactive counts as not shown.
  if (!alert || !alert->GetObject().IsActiveInTree()) return "";
  const auto text = [](const engine::Ref<engine::Text>& label) { return label ? label->GetText() : ""; };
  return ScreenReader::Titled(text(alert->txtTips), text(alert->txtMsg));
}

}  // namespace tv::app
