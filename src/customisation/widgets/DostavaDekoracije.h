#pragma once
// What a room's decoration logic tells the delivery countdown about the element its screen shows:
// the seconds left of its delivery (-1 once it has ended), the whole waiting time, and where the
// diamond price of ending the wait at once is kept. The logic component implements this beside
// its own interface; the countdown finds it on the object it is given.
namespace bamboo {

class DostavaDekoracije {
 public:
  virtual ~DostavaDekoracije() = default;
  virtual double GetRemainingTime() = 0;
  virtual double GetFullTime() = 0;
  virtual void setDiamondPrice(int price) = 0;
};

}  // namespace bamboo
