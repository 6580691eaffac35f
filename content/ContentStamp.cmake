# Writes the content cache's build stamp (content/ContentCache.h): a hash of every source the
# drawing and the synthesis depend on and of the compile flags. Run by the build whenever one of
# them changes: cmake -DOUT=file -DFLAGS=text -DSOURCES=list -P ContentStamp.cmake
set(text "${FLAGS}")
list(SORT SOURCES)
foreach(source IN LISTS SOURCES)
  file(SHA256 ${source} hash)
  get_filename_component(name ${source} NAME)
  string(APPEND text "\n${name} ${hash}")
endforeach()
string(SHA256 stamp "${text}")
file(WRITE ${OUT}.new "constexpr const char* kSourceStamp = \"${stamp}\";\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
