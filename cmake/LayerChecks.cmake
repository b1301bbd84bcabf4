# The build refuses an include against the layer order. Each case compiles the one line
# `#include "HEADER"` with the include access of LIBRARY; the test passes only when the
# compiler cannot find that header. Not part of `all`: the tests build the probes.
set(TA_LAYER_CASES
  "ta_engine|game/database/DbManager.h"        # the engine knows nothing of the game
  "ta_game_database|game/boot/BootScene.h"
  "ta_game_kit|game/database/DbManager.h"
  "ta_game_boot|game/parts/CoinCounter.h"
  "ta_game_boot|game/platform/StorageNotices.h"
  "ta_game_parts|game/level/GameManager.h"
  "ta_game_level|game/menu/MenuManager.h"      # the scene folders do not see each other
  "ta_game_collection|game/sandbox/SandboxManager.h"
  "ta_game_platform|game/scenes/LevelScene.h"
  "ta_game_scenes|game/GameSetup.h")
foreach(case ${TA_LAYER_CASES})
  string(REPLACE "|" ";" parts ${case})
  list(GET parts 0 library)
  list(GET parts 1 header)
  string(MAKE_C_IDENTIFIER "${library}_${header}" probe)
  set(source ${CMAKE_BINARY_DIR}/layer_probes/${probe}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  add_library(probe_${probe} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(probe_${probe} PRIVATE ${library})
  add_test(NAME layers_refuse_${probe}
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target probe_${probe})
  # One build at a time in the tree; the message must name the header, not some other fault.
  set_tests_properties(layers_refuse_${probe} PROPERTIES
    RESOURCE_LOCK build_tree PASS_REGULAR_EXPRESSION "${header}: No such file")
endforeach()
