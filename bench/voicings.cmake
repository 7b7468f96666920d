# voicings: prints the tonic, the answer chords and a stream of exercise chords for one chapter, part, mode and
# key, or for a custom exercise's list (--custom), so that the generator's music and speed can be audited.
add_executable(voicings ${CMAKE_CURRENT_LIST_DIR}/voicings.cpp)
target_link_libraries(voicings PRIVATE triadix_harmony triadix_app triadix_quiet_ports)
