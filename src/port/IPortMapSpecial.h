#pragma once
// A non-building piece of the port map (the ship, the tower): its kind, its set-up by the map, and its
// showing.
namespace tv {

class PortMap;
enum class EPortSpecial : int;

class IPortMapSpecial {
 public:
  virtual EPortSpecial GetSpecialType() const = 0;
  virtual void Init(PortMap& map) = 0;
  virtual void Show() = 0;

 protected:
  ~IPortMapSpecial() = default;
};

}  // namespace tv
