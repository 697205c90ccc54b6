# The application icon is one drawing, rendered at every size the desktops ask for: the
# Linux host compiles the pictures in as a resource bundle and installs them for the
# desktop entry; the Windows program packs them into its .ico.
set(QM73_ICON_SOURCE "${PROJECT_SOURCE_DIR}/data/com.qm73.dealer.svg")
set(QM73_ICON_SIZES 16 24 32 48 64 256)

# qm73_render_icon_pngs(<out_dir> <out_var>)
# Adds the commands that render <out_dir>/<size>.png for each size; <out_var> receives
# the files, smallest first.
function(qm73_render_icon_pngs out_dir out_var)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(files "")
  foreach(size IN LISTS QM73_ICON_SIZES)
    add_custom_command(
      OUTPUT "${out_dir}/${size}.png"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${out_dir}"
      COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} "${QM73_ICON_SOURCE}" -o "${out_dir}/${size}.png"
      DEPENDS "${QM73_ICON_SOURCE}"
      VERBATIM)
    list(APPEND files "${out_dir}/${size}.png")
  endforeach()
  set(${out_var} "${files}" PARENT_SCOPE)
endfunction()
