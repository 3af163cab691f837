/*
 * Keeps a list of named members whose values live elsewhere and are reached through stored
 * callables, and turns those values to and from text. The registering methods go through one
 * private Add; a front end then takes a Member pointer from List or Find and hands it to
 * ValueText, Set or Press. Those pointers aim into the member vector, so another registration or a
 * Clear ends their use. News travels the other way through OnPropertyChanged, which queues lines
 * until TakeChangeLines hands them over.
 */
#include "engine/debug/DebugConsole.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Use value only after a true result: "12x" stores 12 and still returns false. "+5" gives 5, while
// "+-5" keeps its plus and fails.
bool ParseInt32(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes no plus sign; a tester may type one.
  if (*begin == '+' && text.size() > 1 && begin[1] != '-') ++begin;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Both tests are needed: the error catches text such as "2147483648", which overflows, and the
  // end check catches trailing characters.
  return error == std::errc() && stop == end;
}

}  // namespace

// The reference holds only until the next Add, since the vector may move its elements; callers
// fill in the callables at once.
DebugConsole::Member& DebugConsole::Add(std::string name, std::string category, int32_t sort, Kind kind) {
  Member& member = members_.emplace_back();
  member.name = std::move(name);
  member.category = std::move(category);
  member.sort = sort;
  member.kind = kind;
  return member;
}

void DebugConsole::AddInteger(std::string name, std::string category, int32_t sort,
                              std::function<int32_t()> get, std::function<void(int32_t)> set) {
  Member& member = Add(std::move(name), std::move(category), sort, Kind::Integer);
  member.getNumber = std::move(get);
  member.setNumber = std::move(set);
}

void DebugConsole::AddFlag(std::string name, std::string category, int32_t sort, std::function<bool()> get,
                           std::function<void(bool)> set) {
  Member& member = Add(std::move(name), std::move(category), sort, Kind::Flag);
  // Flags are wrapped as 0 or 1 so that they share the number callables. The wrappers are never
  // empty, so the null tests in ValueText and Set do not cover get and set: both must be callable.
  member.getNumber = [get = std::move(get)] { return get() ? 1 : 0; };
  member.setNumber = [set = std::move(set)](int32_t value) { set(value != 0); };
}

void DebugConsole::AddEnumeration(std::string name, std::string category, int32_t sort,
                                  std::vector<std::pair<std::string, int32_t>> names,
                                  std::function<int32_t()> get, std::function<void(int32_t)> set) {
  Member& member = Add(std::move(name), std::move(category), sort, Kind::Enumeration);
  member.enumNames = std::move(names);
  member.getNumber = std::move(get);
  member.setNumber = std::move(set);
}

void DebugConsole::AddText(std::string name, std::string category, int32_t sort,
                           std::function<std::string()> get, std::function<void(const std::string&)> set) {
  Member& member = Add(std::move(name), std::move(category), sort, Kind::Text);
  member.getText = std::move(get);
  member.setText = std::move(set);
}

void DebugConsole::AddReadOnlyText(std::string name, std::string category, int32_t sort,
                                   std::function<std::string()> get) {
  Add(std::move(name), std::move(category), sort, Kind::ReadOnlyText).getText = std::move(get);
}

void DebugConsole::AddButton(std::string name, std::string category, int32_t sort,
                             std::function<void()> press) {
  Add(std::move(name), std::move(category), sort, Kind::Button).press = std::move(press);
}

// The panel's shown state and scale are left as they are.
void DebugConsole::Clear() {
  members_.clear();
  changeLines_.clear();
}

std::vector<const DebugConsole::Member*> DebugConsole::List() const {
  std::vector<const Member*> list;
  list.reserve(members_.size());
  for (const Member& member : members_) list.push_back(&member);
  // Sorts pointers, so members_ itself stays in registration order. The stable sort keeps ties:
  // A(2), B(1), C(1) lists as B, C, A.
  std::stable_sort(list.begin(), list.end(),
                   [](const Member* a, const Member* b) { return a->sort < b->sort; });
  return list;
}

// Names are tried over the whole list first, so a member named "2" wins over the second position.
// Numbers shift when a member with a lower sort is registered.
const DebugConsole::Member* DebugConsole::Find(std::string_view nameOrNumber) const {
  const std::vector<const Member*> list = List();
  for (const Member* member : list)
    if (member->name == nameOrNumber) return member;
  int32_t number = 0;
  // The lower bound is tested before the cast, because a negative number would turn into a huge
  // size_t.
  if (ParseInt32(nameOrNumber, number) && number >= 1 && static_cast<size_t>(number) <= list.size())
    return list[static_cast<size_t>(number) - 1];
  return nullptr;
}

std::string DebugConsole::ValueText(const Member& member) {
  switch (member.kind) {
    case Kind::Integer:
      return member.getNumber ? std::to_string(member.getNumber()) : "0";
    case Kind::Flag:
      return member.getNumber && member.getNumber() != 0 ? "true" : "false";
    case Kind::Enumeration: {
      const int32_t value = member.getNumber ? member.getNumber() : 0;
      // When two names share a number, the one declared first is shown.
      for (const auto& [name, number] : member.enumNames)
        if (number == value) return name;
      return std::to_string(value);
    }
    case Kind::Text:
    case Kind::ReadOnlyText:
      return member.getText ? member.getText() : "";
    case Kind::Button:
      break;
  }
  return "";
}

// Success leaves error untouched, and a member without a setter still reports true. Nothing is
// queued here; a change line appears only if the setter leads to OnPropertyChanged.
bool DebugConsole::Set(const Member& member, std::string_view text, std::string& error) {
  const std::string shown = "\"" + std::string(text) + "\"";
  switch (member.kind) {
    case Kind::Button:
      error = member.name + " is a button (press it)";
      return false;
    case Kind::ReadOnlyText:
      error = member.name + " is read only";
      return false;
    case Kind::Integer: {
      int32_t value = 0;
      if (!ParseInt32(text, value)) {
        error = member.name + " takes a 32-bit whole number, not " + shown;
        return false;
      }
      if (member.setNumber) member.setNumber(value);
      return true;
    }
    case Kind::Flag: {
      // -1 marks text that matched none of the four accepted words, which are case-sensitive.
      int32_t value = -1;
      if (text == "1" || text == "true") value = 1;
      if (text == "0" || text == "false") value = 0;
      if (value < 0) {
        error = member.name + " takes 1, 0, true or false, not " + shown;
        return false;
      }
      if (member.setNumber) member.setNumber(value);
      return true;
    }
    case Kind::Enumeration: {
      // Names go before numbers, so an entry named "1" with the value 5 sets 5.
      for (const auto& [name, number] : member.enumNames) {
        if (name != text) continue;
        if (member.setNumber) member.setNumber(number);
        return true;
      }
      int32_t value = 0;
      // A number is accepted only if some entry declares it, which keeps values outside the
      // enumeration from the setter.
      const bool known =
          ParseInt32(text, value) && std::any_of(member.enumNames.begin(), member.enumNames.end(),
                                                 [&](const auto& entry) { return entry.second == value; });
      if (!known) {
        std::string names;
        for (const auto& entry : member.enumNames) names += (names.empty() ? "" : ", ") + entry.first;
        error = member.name + " takes one of " + names + ", not " + shown;
        return false;
      }
      if (member.setNumber) member.setNumber(value);
      return true;
    }
    case Kind::Text:
      if (member.setText) member.setText(std::string(text));
      return true;
  }
  return false;
}

bool DebugConsole::Press(const Member& member, std::string& error) {
  if (member.kind != Kind::Button) {
    error = member.name + " is a value, not a button";
    return false;
  }
  if (member.press) member.press();
  return true;
}

void DebugConsole::OnPropertyChanged(std::string_view name) {
  // Takes the first value member in registration order and passes over a button of the same name.
  // The text is read now, so two changes queue two lines, each with the value of its moment.
  for (const Member& member : members_)
    if (member.name == name && member.kind != Kind::Button) {
      changeLines_.push_back(member.name + " = " + ValueText(member));
      return;
    }
}

std::vector<std::string> DebugConsole::TakeChangeLines() {
  // The exchange leaves an empty queue behind, so each line is handed out once.
  return std::exchange(changeLines_, {});
}

void DebugConsole::ShowPanel() {
  // The scale is copied, so a later change of the setting shows only after the next ShowPanel.
  panelScale_ = runtime_.DebugConsoleScale();
  panelShown_ = true;
}

}  // namespace engine
