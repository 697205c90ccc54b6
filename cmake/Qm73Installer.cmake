# What the Windows installer carries besides the program itself. Any part of the build
# hands its files over here: a DLL the program loads beside it, the licence texts that come
# with a library. installer/CMakeLists.txt puts every file handed over into the MSI, and its
# test checks each one in place after a silent install.
#
#   qm73_installer_files(DESTINATION <folder below the program's; "." for the program's own>
#                        FILES <absolute paths; generator expressions allowed>...
#                        [DEPENDS <targets that make the files>...])
#
# A file keeps its name; files of the same name go to folders of their own
# ("licences/<library>"). Call it from any directory CMake reads before installer/ (every
# one of src/ and tools/ is); a call after the installer is written fails the configure.
function(qm73_installer_files)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "DESTINATION" "FILES;DEPENDS")
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_DESTINATION OR NOT ARG_FILES)
    message(FATAL_ERROR "qm73_installer_files: DESTINATION and FILES are needed (got ${ARGN})")
  endif()
  if(ARG_DESTINATION MATCHES "^/|\\\\|(^|/)\\.\\.(/|$)")
    message(FATAL_ERROR "qm73_installer_files: ${ARG_DESTINATION} is no folder below the program's")
  endif()
  # wixl drops what is not ASCII from a name.
  if(NOT "${ARG_DESTINATION};${ARG_FILES}" MATCHES "^[ -~]*$")
    message(FATAL_ERROR "qm73_installer_files: names must be ASCII (${ARG_DESTINATION}: ${ARG_FILES})")
  endif()
  get_property(written GLOBAL PROPERTY QM73_INSTALLER_WRITTEN)
  if(written)
    message(FATAL_ERROR "qm73_installer_files: the installer is already written; call it before installer/ is read")
  endif()
  foreach(file IN LISTS ARG_FILES)
    set_property(GLOBAL APPEND PROPERTY QM73_INSTALLER_DESTINATIONS "${ARG_DESTINATION}")
    set_property(GLOBAL APPEND PROPERTY QM73_INSTALLER_SOURCES "${file}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QM73_INSTALLER_DEPENDS ${ARG_DEPENDS})
endfunction()
