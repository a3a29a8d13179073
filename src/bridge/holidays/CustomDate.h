#pragma once
// A calendar date of a holiday; months run from 1 to 12.
namespace bamboo {

struct CustomDate {
  int day = 1;
  int month = 1;
  int year = 1;
};

}  // namespace bamboo
