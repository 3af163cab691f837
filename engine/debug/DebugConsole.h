#pragma once
// The in-game debug console: a runtime service that lists the members an options object registers
// (values to read and edit, and buttons), grouped by category and ordered by a sort number (ties keep the
// order of registration). It shows no pixels itself: a front end (the `tessily` console) lists, reads,
// sets and presses members through it and prints the change lines it queues.
//
// A value member has a getter and, unless read only, a setter; a button has an action. Setting parses
// the text the way a tester types it: a 32-bit decimal for integers; 1, 0, true or false for flags; a
// member name or its number for enumerations; the whole text for texts. The options object calls
// OnPropertyChanged when a value changed behind the console's back, so the console reads it again and
// queues "NAME = value". Main loop only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Runtime;

class DebugConsole {
 public:
  enum class Kind { Integer, Flag, Enumeration, Text, ReadOnlyText, Button };

  struct Member {
    std::string name;
    std::string category;
    int32_t sort = 0;
    Kind kind = Kind::Button;
    // Enumerations: the member names with their values, in declaration order.
    std::vector<std::pair<std::string, int32_t>> enumNames;
    std::function<int32_t()> getNumber;  // Integer, Flag (0 or 1), Enumeration
    std::function<void(int32_t)> setNumber;
    std::function<std::string()> getText;  // Text, ReadOnlyText
    std::function<void(const std::string&)> setText;
    std::function<void()> press;  // Button
  };

  explicit DebugConsole(Runtime& runtime) : runtime_(runtime) {}

  void AddInteger(std::string name, std::string category, int32_t sort, std::function<int32_t()> get,
                  std::function<void(int32_t)> set);
  void AddFlag(std::string name, std::string category, int32_t sort, std::function<bool()> get,
               std::function<void(bool)> set);
  void AddEnumeration(std::string name, std::string category, int32_t sort,
                      std::vector<std::pair<std::string, int32_t>> names, std::function<int32_t()> get,
                      std::function<void(int32_t)> set);
  void AddText(std::string name, std::string category, int32_t sort, std::function<std::string()> get,
               std::function<void(const std::string&)> set);
  void AddReadOnlyText(std::string name, std::string category, int32_t sort,
                       std::function<std::string()> get);
  void AddButton(std::string name, std::string category, int32_t sort, std::function<void()> press);
  // Drops every member and every queued line (a new options object registers afresh).
  void Clear();

  // The members in console order: by sort number, ties in registration order.
  std::vector<const Member*> List() const;
  // By name, or by its 1-based number in List(); null when nothing matches.
  const Member* Find(std::string_view nameOrNumber) const;

  // The value as the console shows it: decimal, "true"/"false", the enumeration's member name (or the
  // number when it has none), the text. Buttons have none ("").
  static std::string ValueText(const Member& member);
  static bool IsButton(const Member& member) { return member.kind == Kind::Button; }

  // Parses text for the member and sets it. False with a reason (and nothing changed) for a button, a
  // read-only member or a value that does not parse.
  bool Set(const Member& member, std::string_view text, std::string& error);
  // Runs a button. False with a reason for a value member.
  bool Press(const Member& member, std::string& error);

  // Reads the named member again and queues "NAME = value" (unknown names and buttons queue nothing).
  void OnPropertyChanged(std::string_view name);
  // The queued change lines, oldest first, and clears them.
  std::vector<std::string> TakeChangeLines();

  // The panel: shown with the scale the runtime's setting holds at the time of the show.
  void ShowPanel();
  void HidePanel() { panelShown_ = false; }
  bool IsPanelShown() const { return panelShown_; }
  float PanelScale() const { return panelScale_; }

 private:
  Member& Add(std::string name, std::string category, int32_t sort, Kind kind);

  Runtime& runtime_;
  std::vector<Member> members_;
  std::vector<std::string> changeLines_;
  bool panelShown_ = false;
  float panelScale_ = 1.0f;
};

}  // namespace engine
