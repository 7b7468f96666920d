target_sources(triadix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CChord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CGenerator_voicing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CGenerator_answers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Curriculum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExerciseChords.cpp
)
