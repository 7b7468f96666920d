target_sources(triadix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Globals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommonDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileErrors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramFolder.cpp
)
target_sources(triadix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QtPrompts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtCommonDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowGeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuardedApplication.cpp
)
