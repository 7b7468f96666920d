# audio_latency: plays chords through the program's MIDI output into a PulseAudio sink and reports the time from
# press to sound, gaps of silence inside chords and the idle CPU (bench/audio/ starts a private server for it).
pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET libpulse)
add_executable(audio_latency ${CMAKE_CURRENT_LIST_DIR}/audio_latency.cpp)
target_link_libraries(audio_latency PRIVATE triadix_synth PkgConfig::PULSE)
