# The tests of the label `campaign`: the bot plays every level, each in a test of its own. See docs/balance.md.

# bk_add_campaign_test(<template> <level> [SEEDS <count> [NEEDED <passes>]]), with the template's other @variables@ set.
# With SEEDS the play is tried on each of the seeds 1 to count, not only on the first, and must pass on all of them or
# on as many as NEEDED says.
function(bk_add_campaign_test template level)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SEEDS;NEEDED" "")
  set(play ${PROJECT_BINARY_DIR}/campaign/${template}-${level}.play)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${template}.play.in ${play} @ONLY)
  if(arg_SEEDS)
    if(NOT arg_NEEDED)
      set(arg_NEEDED ${arg_SEEDS})
    endif()
    add_test(NAME campaign.${template}.${level}
             COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/seeds.sh ${arg_SEEDS} ${arg_NEEDED} $<TARGET_FILE:playtest> ${play})
  else()
    add_test(NAME campaign.${template}.${level} COMMAND playtest ${play})
  endif()
  set_tests_properties(campaign.${template}.${level} PROPERTIES LABELS campaign TIMEOUT 900)
endfunction()

# Where in the campaign a player is expected to take on each gold-rush level.
set(reached_by_rush-1 1-4)
set(reached_by_rush-2 2-1)
set(reached_by_rush-3 2-4)
set(reached_by_rush-4 3-1)
set(reached_by_rush-5 3-5)
set(reached_by_rush-6 4-3)

if(BK_SANITIZE)
  # Many times slower, so only the last level, whose enemies are of nearly every kind.
  set(levels 4-6)
else()
  file(GLOB levels CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content/levels content/levels/*.yaml)
  list(TRANSFORM levels REPLACE "\\.yaml$" "")
  # The tutorial is played as part of the whole.
  list(REMOVE_ITEM levels 1-1)
  add_test(NAME campaign.whole COMMAND playtest --campaign)
  set_tests_properties(campaign.whole PROPERTIES LABELS campaign TIMEOUT 900 COST 100)
  foreach(level 2-6 3-6 4-6)
    bk_add_campaign_test(unarmed ${level})
  endforeach()
  # Even early on, a town that stops building after four days falls, and one that is built on every day holds without
  # the hero being steered. Luck decides some games either way (a legendary perk can hold a lapsed town), so each play
  # is tried on thirty seeds and must go its way on nine in ten of them. On ten, two unlucky seeds among them would do.
  foreach(level 1-2 1-3)
    bk_add_campaign_test(lapsed ${level} SEEDS 30 NEEDED 27)
    bk_add_campaign_test(builder ${level} SEEDS 30 NEEDED 27)
  endforeach()
endif()

foreach(level IN LISTS levels)
  set(reached ${level})
  if(DEFINED reached_by_${level})
    set(reached ${reached_by_${level}})
  endif()
  bk_add_campaign_test(level ${level})
  if(NOT BK_SANITIZE)
    bk_add_campaign_test(unwalled ${level})
  endif()
endforeach()

add_test(NAME campaign.traps COMMAND ${CMAKE_CURRENT_LIST_DIR}/traps.sh $<TARGET_FILE:validate_content>)
set_tests_properties(campaign.traps PROPERTIES LABELS campaign TIMEOUT 900)

add_test(NAME campaign.seeds COMMAND ${CMAKE_CURRENT_LIST_DIR}/seeds_test.sh ${CMAKE_CURRENT_LIST_DIR}/seeds.sh)
set_tests_properties(campaign.seeds PROPERTIES LABELS campaign)
