# Warnings as errors, and the sanitizers when asked for, on our own targets only.
function(tessaly_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -pedantic -Werror)
  if(TESSALY_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
