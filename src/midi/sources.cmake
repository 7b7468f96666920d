target_sources(triadix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CPlayer.cpp
)
target_sources(triadix_synth PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FluidSynthEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FluidSynthMidiOut.cpp
)
