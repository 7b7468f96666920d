# history_cost: what keeping an answer in the answer history costs on the answer path, and the database's
# bytes per answer, over a million answers.
add_executable(history_cost ${CMAKE_CURRENT_LIST_DIR}/history_cost.cpp)
target_link_libraries(history_cost PRIVATE triadix_history triadix_quiet_ports)
