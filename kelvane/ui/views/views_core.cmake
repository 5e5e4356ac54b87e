# The views' core without Qt: built with the windows, and on its own in a
# build without them so that its readers are still fuzzed.
add_library(kelvane_views_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/plane_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/section_labels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/soil_boundaries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/moving_load_result.cpp
  ${CMAKE_CURRENT_LIST_DIR}/influence_items.cpp
  ${CMAKE_CURRENT_LIST_DIR}/influence_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/moving_load_effects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/influence_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/influence_extents.cpp
)
target_include_directories(kelvane_views_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kelvane_views_core PUBLIC kelvane_data kelvane_common dravik_batch_common)
