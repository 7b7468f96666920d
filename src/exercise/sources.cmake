target_sources(triadix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CExercise.cpp
)
target_sources(triadix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChooseExForm.cpp
)
