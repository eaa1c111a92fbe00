# Installs the build into a fresh temporary prefix and checks the layout:
# the programs, the data folder with its settings, texts and bitmaps, and a
# launcher whose working directory is that data folder.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P check_install.cmake
if(NOT BUILD_DIR OR NOT PREFIX)
  message(FATAL_ERROR "BUILD_DIR and PREFIX are needed")
endif()
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(data "${PREFIX}/share/roz")
foreach(file
    bin/roz-cli
    share/roz/dozorar.ini share/roz/methods.txt share/roz/help/index.html
    share/roz/pyramid.bmp share/roz/lines.bmp share/roz/results.bmp share/roz/indicators.bmp share/roz/Dizev.bmp
    share/roz/examples/four-regions.roz
    share/applications/roz.desktop
    share/mime/packages/roz.xml
    share/icons/hicolor/scalable/apps/roz.svg)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The window program is installed beside roz-cli whenever it was built.
if(EXISTS "${BUILD_DIR}/bin/roz" AND NOT EXISTS "${PREFIX}/bin/roz")
  message(FATAL_ERROR "not installed: bin/roz")
endif()
# The chart program goes to libexec/roz whenever it was built, and to no
# folder on the PATH.
if(EXISTS "${BUILD_DIR}/libexec/roz/roz-render" AND NOT EXISTS "${PREFIX}/libexec/roz/roz-render")
  message(FATAL_ERROR "not installed: libexec/roz/roz-render")
endif()
if(EXISTS "${PREFIX}/bin/roz-render")
  message(FATAL_ERROR "roz-render was installed into bin/")
endif()
if(EXISTS "${PREFIX}/share/roz/CMakeLists.txt" OR EXISTS "${PREFIX}/share/roz/desktop")
  message(FATAL_ERROR "build files were installed into the data folder")
endif()

file(STRINGS "${PREFIX}/share/applications/roz.desktop" path_line REGEX "^Path=")
if(NOT path_line STREQUAL "Path=${data}")
  message(FATAL_ERROR "launcher: '${path_line}' instead of Path=${data}")
endif()
file(STRINGS "${PREFIX}/share/applications/roz.desktop" exec_line REGEX "^Exec=")
if(NOT exec_line STREQUAL "Exec=\"${PREFIX}/bin/roz\" %f")
  message(FATAL_ERROR "launcher: '${exec_line}'")
endif()
file(STRINGS "${PREFIX}/share/applications/roz.desktop" mime_line REGEX "^MimeType=")
if(NOT mime_line MATCHES "^MimeType=application/x-roz")
  message(FATAL_ERROR "launcher: '${mime_line}'")
endif()

# The installed command-line program reads an installed example from the
# launcher's folder.
execute_process(COMMAND "${PREFIX}/bin/roz-cli" info examples/four-regions.roz
                WORKING_DIRECTORY "${data}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installed roz-cli failed: ${result} ${err}")
endif()

# The installed roz-cli finds its installed chart program.
if(EXISTS "${PREFIX}/libexec/roz/roz-render")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                          "${PREFIX}/bin/roz-cli" render examples/four-regions.roz --chart pyramid
                          --out "${PREFIX}/pyramid.png"
                  WORKING_DIRECTORY "${data}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/pyramid.png")
    message(FATAL_ERROR "installed roz-cli render failed: ${result} ${err}")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
