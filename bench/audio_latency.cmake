# audio_latency: plays chords through the program's MIDI output into a PulseAudio sink and reports the time from
# press to sound, gaps of silence inside chords and the idle CPU (bench/audio/ starts a private server for it).
# With --window it presses the real program's buttons on an X display (XTest) instead.
pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET libpulse)
pkg_check_modules(XCB_XTEST REQUIRED IMPORTED_TARGET xcb xcb-xtest)
add_executable(audio_latency ${CMAKE_CURRENT_LIST_DIR}/audio_latency.cpp)
target_link_libraries(audio_latency PRIVATE triadix_app triadix_synth PkgConfig::PULSE PkgConfig::XCB_XTEST)
