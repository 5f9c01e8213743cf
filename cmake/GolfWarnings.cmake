# Our own code builds with high warnings; libraries' headers come in as SYSTEM includes.
function(golf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor)
endfunction()
