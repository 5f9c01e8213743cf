# Our own code builds with high warnings; libraries' headers come in as SYSTEM includes.
# clang (the fuzz build) has no -Wshadow=local.
function(golf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    -Wnon-virtual-dtor)
endfunction()
