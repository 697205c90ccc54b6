# The WebView2 SDK, for the Windows program's own window: restored from NuGet into the
# build folder at configure time by the .NET SDK's ordinary client (a throwaway project
# whose one PackageReference is pinned), then checked against the package's pinned
# SHA-512. Nothing of it is kept in the tree.
#
# QM73_WEBVIEW2: AUTO builds the window when dotnet is there and the restore succeeds, and
# otherwise says why and builds the program that shows the interface in Edge on loopback;
# ON requires the SDK (CI sets it); OFF builds the loopback program without asking.
#
# With the SDK: the INTERFACE target qm73_webview2_sdk (its headers as system headers,
# the system libraries the host links), QM73_WEBVIEW2_FOUND, QM73_WEBVIEW2_LOADER_DLL
# (shipped beside the program) and QM73_WEBVIEW2_LICENCE_FILES (shipped with it). Neither
# of the package's import libraries is ever linked: the static loader is MSVC's alone,
# and the program loads the loader DLL itself, so that a PC without it still starts.

set(QM73_WEBVIEW2 AUTO CACHE STRING "The Windows program's own WebView2 window: AUTO, ON or OFF")
set_property(CACHE QM73_WEBVIEW2 PROPERTY STRINGS AUTO ON OFF)

set(QM73_WEBVIEW2_VERSION 1.0.2903.40)
# The SHA-512 of microsoft.web.webview2.<version>.nupkg (NuGet records the same in the
# package's .nupkg.sha512, base64).
set(QM73_WEBVIEW2_SHA512
  a432d2ae9ca66b7c723865e5c37028c32ed771e05d7896ee919cca2d574f085bf27e79fc3eb08bca5327e9ce39ea36b44dc38e6a5f0875009538d0d153638693)

set(QM73_WEBVIEW2_FOUND FALSE)

# The package's folder in root_var, or why there is none in why_var.
function(qm73_restore_webview2_sdk root_var why_var)
  set(${root_var} "" PARENT_SCOPE)
  find_program(QM73_DOTNET dotnet NO_CMAKE_FIND_ROOT_PATH)
  if(NOT QM73_DOTNET)
    set(${why_var} "there is no dotnet on this machine to restore it with" PARENT_SCOPE)
    return()
  endif()
  set(folder "${CMAKE_BINARY_DIR}/webview2-sdk")
  set(package "${folder}/packages/microsoft.web.webview2/${QM73_WEBVIEW2_VERSION}")
  set(nupkg "${package}/microsoft.web.webview2.${QM73_WEBVIEW2_VERSION}.nupkg")
  # NuGet writes the metadata last: a package folder without it is an interrupted restore.
  if(NOT EXISTS "${package}/.nupkg.metadata")
    message(STATUS "Restoring Microsoft.Web.WebView2 ${QM73_WEBVIEW2_VERSION} with ${QM73_DOTNET}")
    execute_process(COMMAND "${QM73_DOTNET}" --version
      OUTPUT_VARIABLE dotnet_version OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    string(REGEX MATCH "^[0-9]+" dotnet_major "${dotnet_version}")
    if(NOT status EQUAL 0 OR NOT dotnet_major)
      set(${why_var} "${QM73_DOTNET} --version gave no version" PARENT_SCOPE)
      return()
    endif()
    # The SDK's own target framework needs no targeting pack from the network; only the
    # pinned package is fetched, and only from nuget.org.
    file(WRITE "${folder}/restore.csproj"
      "<Project Sdk=\"Microsoft.NET.Sdk\">\n"
      "  <PropertyGroup><TargetFramework>net${dotnet_major}.0</TargetFramework></PropertyGroup>\n"
      "  <ItemGroup>\n"
      "    <PackageReference Include=\"Microsoft.Web.WebView2\" Version=\"[${QM73_WEBVIEW2_VERSION}]\" />\n"
      "  </ItemGroup>\n"
      "</Project>\n")
    file(WRITE "${folder}/nuget.config"
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<configuration>\n"
      "  <packageSources>\n"
      "    <clear />\n"
      "    <add key=\"nuget.org\" value=\"https://api.nuget.org/v3/index.json\" protocolVersion=\"3\" />\n"
      "  </packageSources>\n"
      "</configuration>\n")
    # Its download cache stays in the build folder too.
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1
              "NUGET_HTTP_CACHE_PATH=${folder}/http-cache"
              "${QM73_DOTNET}" restore "${folder}/restore.csproj" --configfile "${folder}/nuget.config"
              --packages "${folder}/packages"
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
      string(STRIP "${output}" output)
      set(${why_var} "dotnet restore of Microsoft.Web.WebView2 ${QM73_WEBVIEW2_VERSION} failed:\n${output}" PARENT_SCOPE)
      return()
    endif()
  endif()
  # Checked on every configure, not only after a restore: what is linked and shipped is
  # what was pinned.
  file(SHA512 "${nupkg}" actual)
  if(NOT actual STREQUAL QM73_WEBVIEW2_SHA512)
    message(FATAL_ERROR "${nupkg} has the SHA-512 ${actual}, not the pinned ${QM73_WEBVIEW2_SHA512}")
  endif()
  foreach(file build/native/include/WebView2.h build/native/x64/WebView2Loader.dll LICENSE.txt NOTICE.txt)
    if(NOT EXISTS "${package}/${file}")
      message(FATAL_ERROR "The restored Microsoft.Web.WebView2 ${QM73_WEBVIEW2_VERSION} has no ${file}")
    endif()
  endforeach()
  set(${root_var} "${package}" PARENT_SCOPE)
endfunction()

if(NOT QM73_WEBVIEW2 STREQUAL "OFF")
  qm73_restore_webview2_sdk(sdk why)
  if(sdk)
    add_library(qm73_webview2_sdk INTERFACE)
    # As system headers: the generated header is not clean under the project's warnings.
    # mingw/ spells the header's EventToken.h as the sysroot does.
    target_include_directories(qm73_webview2_sdk SYSTEM INTERFACE
      "${sdk}/build/native/include" "${PROJECT_SOURCE_DIR}/src/host/mingw")
    target_link_libraries(qm73_webview2_sdk INTERFACE ole32 uuid shlwapi)
    set(QM73_WEBVIEW2_FOUND TRUE)
    set(QM73_WEBVIEW2_LOADER_DLL "${sdk}/build/native/x64/WebView2Loader.dll")
    set(QM73_WEBVIEW2_LICENCE_FILES "${sdk}/LICENSE.txt" "${sdk}/NOTICE.txt")
    message(STATUS "WebView2 SDK ${QM73_WEBVIEW2_VERSION}: ${sdk}")
  elseif(QM73_WEBVIEW2 STREQUAL "ON")
    message(FATAL_ERROR "The WebView2 SDK is required (QM73_WEBVIEW2=ON), but ${why}")
  else()
    message(WARNING "The Windows program is built without its own window and shows the interface in Edge "
                    "on loopback, because the WebView2 SDK cannot be had: ${why}")
  endif()
endif()

# Copies the loader DLL beside target's file after each build, where the program (and a
# test that loads it) looks for it; WITH_LICENCES, the SDK's licence and notices too, under
# names that say whose they are, so the program's folder is what a counter receives.
function(qm73_place_webview2_loader target)
  cmake_parse_arguments(ARG "WITH_LICENCES" "" "" ${ARGN})
  set(copies COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${QM73_WEBVIEW2_LOADER_DLL}" "$<TARGET_FILE_DIR:${target}>")
  if(ARG_WITH_LICENCES)
    foreach(licence IN LISTS QM73_WEBVIEW2_LICENCE_FILES)
      get_filename_component(name "${licence}" NAME)
      list(APPEND copies COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${licence}"
        "$<TARGET_FILE_DIR:${target}>/WebView2-${name}")
    endforeach()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD ${copies} VERBATIM)
endfunction()
