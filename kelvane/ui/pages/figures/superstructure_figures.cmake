# The explanatory figures of page 2 (上部工), functions of a canvas and the
# values they show; included from the pages' CMakeLists.
add_library(kelvane_ui_superstructure_figures STATIC
  figures/figure_marks.cpp
  figures/superstructure_section_figure.cpp
  figures/slab_weight_figure.cpp
  figures/joint_slab_figure.cpp
  figures/deck_slab_figure.cpp
  figures/cover_figure.cpp
  figures/shape_pictures.cpp
)
target_link_libraries(kelvane_ui_superstructure_figures PUBLIC kelvane_ui_common dravik_platform)
