# soundfont_cost: start-up time and peak memory of a SoundFont with the program's synthesizer settings, one
# fresh process per run, and a description of its piano (zones, samples, spectrum, decay; a WAV to listen to).
add_executable(soundfont_cost ${CMAKE_CURRENT_LIST_DIR}/soundfont_cost.cpp)
target_link_libraries(soundfont_cost PRIVATE triadix_synth Qt6::Core)
