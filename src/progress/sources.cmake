target_sources(triadix_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CGrade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReportRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ReportFileSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CProgressReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CProgressReport_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CProgressReport_startup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CProgressReport_sort.cpp
)
target_sources(triadix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GetUserForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressForm.cpp
)
