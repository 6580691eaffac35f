# The browser build: the game compiled to WebAssembly, and the page that runs it. Everything the
# page serves lands in TESSERA_WEB_OUT (index.html, tessera.js, tessera.wasm, fonts/).
set(TESSERA_WEB_OUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page is written")

tessera_layer(platform_web DIR platform/web DEPS platform_sdl engine)

add_executable(tessera app/web/main.cpp)
target_link_libraries(tessera PRIVATE app_lib platform_web)
target_compile_options(tessera PRIVATE ${TESSERA_WARNINGS})
set_target_properties(tessera PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TESSERA_WEB_OUT} SUFFIX ".js")

# SDL's audio and main loop call two of the compiler's JavaScript helpers that are left out
# unless asked for. The list goes through a response file because its dollar signs would not
# survive the shells between CMake and the linker.
file(WRITE ${CMAKE_BINARY_DIR}/web-link.rsp
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")
target_link_options(tessera PRIVATE
  "@${CMAKE_BINARY_DIR}/web-link.rsp"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_tessera_press_kind,_tessera_fonts_arrived,_tessera_open_elsewhere,_tessera_describe,_tessera_world_to_page
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,UTF8ToString
  -sINVOKE_RUN=1)
set_property(TARGET tessera APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/web-link.rsp)

# The page, its install manifest and icons, its offline copy, and the fonts: the first faces cut
# down to the characters of every text the game can show (every folder of the game, the menu's
# included), the full faces beside them for the page to fetch later. The browser tests check
# that every character of every text in the game's sources is in the first faces.
set(TESSERA_TEXT_FOLDERS app content core draw engine fillin jigsaw keys library menu scenes)
set(TESSERA_TEXT_GLOBS)
foreach(folder ${TESSERA_TEXT_FOLDERS})
  list(APPEND TESSERA_TEXT_GLOBS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE TESSERA_TEXT_SOURCES CONFIGURE_DEPENDS ${TESSERA_TEXT_GLOBS})
file(GLOB TESSERA_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
add_custom_command(
  OUTPUT ${TESSERA_WEB_OUT}/index.html
  COMMAND python3 ${CMAKE_SOURCE_DIR}/web/pack.py --out ${TESSERA_WEB_OUT}
          --page ${CMAKE_SOURCE_DIR}/web/page --texts ${TESSERA_TEXT_SOURCES}
          --fonts ${TESSERA_FONTS}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/pack.py ${TESSERA_PAGE_FILES} ${TESSERA_TEXT_SOURCES} tessera
  COMMENT "Packing the page and its fonts"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${TESSERA_WEB_OUT}/index.html)
