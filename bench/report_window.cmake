# report_window: times opening the progress report window and sorting it for chapters of many grades, and
# what a grade costs in memory.
add_executable(report_window ${CMAKE_CURRENT_LIST_DIR}/report_window.cpp)
target_link_libraries(report_window PRIVATE triadix_progress_ui triadix_app triadix_quiet_ports)
