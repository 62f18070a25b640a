/*
 * Finds the test gear for a slot through a table of member pointers.
 */
#include "level/flow/level_test_data.h"

namespace bk {

const LevelTestData::Gear& LevelTestData::GearIn(GearType slot) const {
  // The order must match the values of `GearType`: value 2 gives the ring. `at` throws for a value
  // beyond the table.
  static constexpr std::array kBySlot{&LevelTestData::_meleeWeapon, &LevelTestData::_rangedWeapon,
                                      &LevelTestData::_ring,        &LevelTestData::_artefact,
                                      &LevelTestData::_mount,       &LevelTestData::_hero};
  return this->*kBySlot.at(static_cast<std::size_t>(slot));
}

}  // namespace bk
